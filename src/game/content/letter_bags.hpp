#pragma once

#include <string_view>
#include <vector>

namespace glyphtale {

// One letter of a bag (a UTF-8 character) and how many copies of it the bag holds.
struct BagLetter {
  std::string_view letter;
  int weight;
};

// The weighted bag from which a language's filler letters are drawn; weight 0: never drawn.
struct LetterBag {
  std::string_view language;
  std::vector<BagLetter> letters;

  // The weight of `letter`, 0 for a letter the bag does not hold.
  int weightOf(std::string_view letter) const;
  int total() const;
};

// The bags of "en", "fr", "nl", "pt", "it", "es", "de", "da", "no" and "sv".
const std::vector<LetterBag>& letterBags();
// The bag of a language, or nullptr.
const LetterBag* letterBag(std::string_view language);

}  // namespace glyphtale
