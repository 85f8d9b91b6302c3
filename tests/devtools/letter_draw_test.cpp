/*
 * Checks the drawing of filler letters from a language's weighted bag. A runtime with a fixed
 * start time makes the draws repeatable, and nothing here moves its clock on. Each draw still
 * advances the sequence, so the order of calls decides which letters come out.
 */
#include "devtools/letter_draw.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "game/content/letter_bags.hpp"
#include "platform/text/utf8.hpp"

namespace glyphtale {
namespace {

namespace utf8 = platform::utf8;

class LetterDrawTest : public ::testing::Test {
 protected:
  // Declared before draw, which is built from it; members are constructed in this order.
  platform::Runtime runtime{{.epochSeconds = 1'700'000'000.0}};
  LetterDraw draw{runtime};
};

TEST_F(LetterDrawTest, SameClockSameDraws) {
  platform::Runtime again{{.epochSeconds = 1'700'000'000.0}};
  LetterDraw other{again};
  for (const char* language : {"en", "fr", "sv"}) {
    EXPECT_EQ(draw.getRandomLetters(20, language), other.getRandomLetters(20, language));
  }
  // This is the fourth draw of the sequence, so another draw added before it would change the
  // expected text.
  EXPECT_EQ(draw.getRandomLetters(20, "en"), "gstiktobttwyuftcatsi");
}

TEST_F(LetterDrawTest, DrawsNoMoreOfALetterThanItsWeight) {
  for (const char* language : {"en", "da", "sv", "fr"}) {
    SCOPED_TRACE(language);
    const LetterBag& bag = *letterBag(language);
    for (int i = 0; i < 50; ++i) {
      const std::string letters = draw.getRandomLetters(20, language);
      ASSERT_EQ(utf8::length(letters), 20u);
      std::map<std::string, int> counts;
      for (const auto& c : utf8::characters(letters)) ++counts[c];
      // Letters are taken out of the bag without being put back: one with weight 2 can appear
      // twice at most.
      for (const auto& [c, count] : counts) EXPECT_LE(count, bag.weightOf(c)) << c;
    }
  }
}

TEST_F(LetterDrawTest, CountsAndEdges) {
  EXPECT_EQ(utf8::length(draw.getRandomLetters(14, "de")), 14u);
  EXPECT_EQ(draw.getRandomLetters(0, "de"), "");
  // Beyond the bag: the whole bag, shuffled.
  const std::string all = draw.getRandomLetters(1000, "sv");
  std::map<std::string, int> counts;
  for (const auto& c : utf8::characters(all)) ++counts[c];
  for (const BagLetter& letter : letterBag("sv")->letters) {
    EXPECT_EQ(counts[std::string(letter.letter)], letter.weight) << letter.letter;
  }
  // Together with the counts per letter this rules out any letter that is not in the bag.
  EXPECT_EQ(utf8::length(all), static_cast<std::size_t>(letterBag("sv")->total()));
  EXPECT_EQ(draw.getRandomLetters(20, "xx"), "");
}

TEST_F(LetterDrawTest, DrawsWithinOneSecondDiffer) {
  std::set<std::string> seen;
  for (int i = 0; i < 300; ++i) seen.insert(draw.getRandomLetters(20, "en"));
  // Seeding anew from the standing clock would give a single text; the margin leaves room for a
  // few chance repeats.
  EXPECT_GT(seen.size(), 290u);
}

}  // namespace
}  // namespace glyphtale
