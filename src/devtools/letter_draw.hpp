#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// Draws filler letters from a language's letter bag on the app's one shared generator.
class LetterDraw {
 public:
  static constexpr int kDefaultCount = 20;

  explicit LetterDraw(platform::Runtime& runtime) : runtime_(runtime) {}

  // `count` letters of the bag, each at most as often as its weight, joined. Each draw seeds
  // the generator with the time in whole seconds times a counter that every draw raises, so
  // draws within one second differ; then the bag is shuffled 1 to 20 times. A count beyond the
  // bag gives the whole bag shuffled; a language without a bag gives an empty text.
  std::string getRandomLetters(int count, std::string_view language);

 private:
  platform::Runtime& runtime_;
  // 1 at load; the first draw uses 2.
  int draws_ = 1;
};

}  // namespace glyphtale
