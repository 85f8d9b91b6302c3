/*
 * Compares the letter bag of each language with a table of expected values. For each case the bag
 * is looked up by language code, its sum and size are checked, and then its letters are walked
 * twice: once from the bag's side and once from the alphabet's. A weight changed in a bag has to
 * be changed here as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/content/letter_bags.hpp"

namespace glyphtale {
namespace {

// Each bag: its sum, the letters it never draws, the letters it adds to a..z, and its heaviest
// letters (heavier than every letter not listed).
TEST(LetterBags, KeepTheirSumsZeroWeightsAddedAndHeaviestLetters) {
  struct Case {
    const char* language;
    int sum;
    std::vector<std::string> zero;
    std::vector<std::pair<std::string, int>> added;
    std::vector<std::pair<std::string, int>> heaviest;
  };
  const Case cases[] = {
      {"en", 100, {"q", "x", "z"}, {}, {{"t", 16}, {"a", 11}, {"s", 8}, {"h", 7}}},
      {"fr",
       103,
       {"w", "x", "z"},
       {{"à", 1}, {"œ", 1}, {"ç", 1}, {"è", 2}, {"é", 2}, {"ê", 1}},
       {{"e", 14}, {"s", 8}, {"a", 7}, {"i", 7}, {"n", 7}, {"r", 7}, {"t", 7}}},
      {"nl", 101, {"q", "x", "y"}, {}, {{"e", 18}, {"n", 10}}},
      {"pt",
       102,
       {"k", "w", "x", "y"},
       {{"à", 1}, {"ê", 1}, {"ó", 1}},
       {{"a", 14}, {"e", 12}, {"o", 10}}},
      {"it",
       104,
       {"j", "k", "q", "w", "x", "y"},
       {{"à", 2}, {"è", 1}},
       {{"a", 12}, {"e", 12}, {"i", 11}}},
      {"es", 103, {"k", "w", "x", "z"}, {{"ñ", 1}}, {{"e", 14}, {"a", 12}}},
      {"de", 104, {"j", "q", "x", "y"}, {{"ö", 1}, {"ä", 1}, {"ü", 1}}, {{"e", 17}, {"n", 9}}},
      {"da", 99, {"q", "w", "x", "y", "z"}, {{"å", 1}, {"æ", 1}, {"ø", 1}}, {{"e", 16}, {"r", 8}}},
      {"no",
       101,
       {"q", "w", "x", "z"},
       {{"å", 1}, {"æ", 1}, {"ø", 1}},
       {{"e", 16}, {"n", 8}, {"r", 8}, {"t", 8}}},
      {"sv",
       102,
       {"q", "w", "x", "y", "z"},
       {{"å", 2}, {"ä", 2}, {"ö", 2}},
       {{"a", 10}, {"e", 10}, {"t", 9}}},
  };
  // Equal counts make a bag added without a case fail here, since the loop below looks up only the
  // languages listed.
  ASSERT_EQ(letterBags().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const LetterBag* bag = letterBag(c.language);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->total(), c.sum);
    ASSERT_EQ(bag->letters.size(), 26 + c.added.size());
    // Starts above every listed weight, so the first heavy letter replaces it. For English it
    // falls 16, 11, 8, 7, and every unlisted letter must then weigh 6 or less.
    int lightestHeavy = 1000;
    for (const auto& [letter, weight] : c.heaviest) {
      EXPECT_EQ(bag->weightOf(letter), weight) << letter;
      lightestHeavy = std::min(lightestHeavy, weight);
    }
    for (const auto& [letter, weight] : c.added) EXPECT_EQ(bag->weightOf(letter), weight) << letter;
    for (const BagLetter& l : bag->letters) {
      const std::string letter(l.letter);
      const bool zero = std::find(c.zero.begin(), c.zero.end(), letter) != c.zero.end();
      // Works both ways: a listed letter must weigh 0, and a letter that weighs 0 must be listed.
      EXPECT_EQ(l.weight == 0, zero) << letter;
      const bool heavy = std::any_of(c.heaviest.begin(), c.heaviest.end(),
                                     [&](const auto& h) { return h.first == letter; });
      if (!heavy) {
        EXPECT_LT(l.weight, lightestHeavy) << letter;
      }
    }
    // The loop above sees only letters the bag holds. This one starts from a to z, so a letter
    // that should be drawn but has no positive weight fails too.
    for (char a = 'a'; a <= 'z'; ++a) {
      const std::string letter(1, a);
      const bool zero = std::find(c.zero.begin(), c.zero.end(), letter) != c.zero.end();
      EXPECT_TRUE(zero || bag->weightOf(letter) > 0) << letter;
    }
  }
  EXPECT_EQ(letterBag("xx"), nullptr);
}

}  // namespace
}  // namespace glyphtale
