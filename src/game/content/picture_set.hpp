#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/content_problem.hpp"

namespace glyphtale {

// One picture of the numbered set: the emoji it is rendered from and a short English name.
struct Picture {
  int number = 0;
  std::vector<char32_t> codepoints;
  std::string name;
};

// The numbered picture set that puzzle entries refer to ("content/arcade/<number>.png").
class PictureSet {
 public:
  static constexpr int maxNumber = 636;
  static constexpr std::string_view header = "number\tcodepoints\tname";

  // Reads the picture table: the header, then rows "number<TAB>codepoints<TAB>name" with the
  // code points in hex separated by blanks. Rows that break the format are reported and skipped.
  static PictureSet parse(std::string_view text, std::vector<ContentProblem>* problems = nullptr);
  // The table built into the game.
  static PictureSet builtIn(std::vector<ContentProblem>* problems = nullptr);

  const Picture* find(int number) const;
  // Number to picture, in number order.
  const std::map<int, Picture>& pictures() const { return pictures_; }

 private:
  std::map<int, Picture> pictures_;
};

}  // namespace glyphtale
