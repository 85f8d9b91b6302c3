/*
 * These tests wrap a counting measurer in the cache and compare what the cache answers with what
 * the measurer would say directly. The count shows whether a question was passed on, and the sizes
 * show whether the answer belongs to the question. One test changes a single argument at a time;
 * the other floods the cache with distinct texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/text_measure_cache.hpp"

namespace glyphtale::platform {
namespace {

struct Ask {
  std::string text;
  std::string font;
  double size;
  double wrapWidth;
  double lineHeight;
};

// Answers with a size that depends on every argument, and counts what it was asked.
class CountingMeasurer : public TextMeasurer {
 public:
  // Mixes every argument into the result so that an answer stored under the wrong key shows up:
  // "play" at size 10 with no font and no wrap gives 4 * 10 + 0 + 0 = 40 wide.
  TextSize measure(std::string_view text, std::string_view font, double size, double wrapWidth,
                   double lineHeight) const override {
    ++asked;
    return {static_cast<double>(text.size()) * size + static_cast<double>(font.size()) + wrapWidth,
            size + lineHeight};
  }
  // Mutable because measure is const, yet has to count its calls.
  mutable int asked = 0;
};

TEST(TextMeasureCache, AnswersARepeatFromMemoryAndTellsEveryArgumentApart) {
  struct Case {
    const char* name;
    Ask first;
    Ask second;
    bool measuredAgain;
  };
  const Ask play{"play", "", 10.0, 0.0, 0.0};
  // In the split row both pairs join to "abc", but the widths differ: 2 * 10 + 1 = 21 against 1 *
  // 10 + 2 = 12.
  const std::vector<Case> cases{
      {"the same text", play, play, false},
      {"another text", play, {"plays", "", 10.0, 0.0, 0.0}, true},
      {"another font", play, {"play", "bold", 10.0, 0.0, 0.0}, true},
      {"another size", play, {"play", "", 11.0, 0.0, 0.0}, true},
      {"another wrap width", play, {"play", "", 10.0, 50.0, 0.0}, true},
      {"another line height", play, {"play", "", 10.0, 0.0, 14.0}, true},
      // Text and font must not run into each other in the key.
      {"text and font split elsewhere",
       {"ab", "c", 10.0, 0.0, 0.0},
       {"a", "bc", 10.0, 0.0, 0.0},
       true},
      {"the empty text", {"", "", 10.0, 0.0, 0.0}, {"", "", 10.0, 0.0, 0.0}, false},
  };
  for (const auto& c : cases) {
    // A new measurer and cache for each row, so an earlier row cannot answer a later one.
    auto counting = std::make_shared<CountingMeasurer>();
    const TextMeasureCache cache(counting);
    const auto ask = [&](const Ask& a) {
      return cache.measure(a.text, a.font, a.size, a.wrapWidth, a.lineHeight);
    };
    ask(c.first);
    const TextSize second = ask(c.second);
    // Asks a separate measurer, which leaves the count under test untouched.
    const TextSize direct = CountingMeasurer{}.measure(c.second.text, c.second.font, c.second.size,
                                                       c.second.wrapWidth, c.second.lineHeight);
    EXPECT_EQ(counting->asked, c.measuredAgain ? 2 : 1) << c.name;
    EXPECT_EQ(second.width, direct.width) << c.name;
    EXPECT_EQ(second.height, direct.height) << c.name;
  }
}

TEST(TextMeasureCache, KeepsAnsweringRightOnceItsMemoryIsFull) {
  auto counting = std::make_shared<CountingMeasurer>();
  const TextMeasureCache cache(counting);
  for (int i = 0; i < 20000; ++i) {
    const std::string text = "w" + std::to_string(i);
    EXPECT_EQ(cache.measure(text, "", 2.0, 0.0, 0.0).width, 2.0 * text.size()) << text;
  }
  // An early text asked again must still be right, whether it was kept or is measured anew: 2
  // characters * 2.0.
  EXPECT_EQ(cache.measure("w3", "", 2.0, 0.0, 0.0).width, 4.0);
}

}  // namespace
}  // namespace glyphtale::platform
