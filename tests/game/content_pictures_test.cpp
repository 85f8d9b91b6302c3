/*
 * Covers the picture table and the credits made from it. Small hand-written tables show what the
 * parser accepts, reports and keeps, and the built-in set is then held to the same rules. The
 * credits test builds on that set, so its expected count follows the number of pictures.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/content/content_credits.hpp"
#include "game/content/picture_set.hpp"

namespace glyphtale {
namespace {

TEST(PictureSet, ReadsCodePointsAndNames) {
  std::vector<ContentProblem> problems;
  const auto set = PictureSet::parse(
      "number\tcodepoints\tname\n1\t1F525\tfire\n2\t1F469 200D 1F373\twoman cook\n", &problems);
  EXPECT_TRUE(problems.empty());
  // Stops the test when picture 2 is missing, as the next lines read through the pointer. Its
  // three code points are one emoji, joined by 200D.
  ASSERT_NE(set.find(2), nullptr);
  EXPECT_EQ(set.find(2)->codepoints, (std::vector<char32_t>{0x1F469, 0x200D, 0x1F373}));
  EXPECT_EQ(set.find(2)->name, "woman cook");
  EXPECT_EQ(set.find(0), nullptr);
  EXPECT_EQ(set.find(3), nullptr);
}

TEST(PictureSet, ReportsRowsThatBreakTheTable) {
  struct Case {
    const char* row;  // follows picture 1, "fire"
    const char* rule;
    std::size_t size;  // pictures kept
  };
  // A reported row is not always dropped. A repeated number, one past the end, or unreadable code
  // points leave only picture 1, while a gap, a taken name or a taken emoji is reported and the
  // picture still kept.
  const Case cases[] = {
      {"1\t1F30A\twave", "numbering", 1},          // a number again
      {"3\t1F30A\twave", "numbering", 2},          // a gap: 3 is kept
      {"637\t1F30A\twave", "numbering", 1},        // past the last number
      {"2\t1F30A  1F30B\twave", "codepoints", 1},  // two blanks
      {"2\t1f30g\twave", "codepoints", 1},         // not hex
      {"2\tD800\twave", "codepoints", 1},          // a surrogate
      {"2\t1F30A\tfire", "name", 2},               // the name is taken
      {"2\t1F525\twave", "duplicate", 2},          // the emoji is taken
      {"2\t1F30A", "format", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    std::vector<ContentProblem> problems;
    const auto set = PictureSet::parse(
        std::string("number\tcodepoints\tname\n1\t1F525\tfire\n") + c.row + "\n", &problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].language, "pictures");
    EXPECT_EQ(problems[0].rule, c.rule);
    EXPECT_EQ(set.pictures().size(), c.size);
    // For the row that repeats number 1 this shows that the first picture wins and "wave" does not
    // replace it.
    EXPECT_EQ(set.find(1)->name, "fire");
  }
}

TEST(PictureSet, TheBuiltInSetIsWellFormed) {
  std::vector<ContentProblem> problems;
  const auto set = PictureSet::builtIn(&problems);
  for (const auto& p : problems) ADD_FAILURE() << formatContentProblem(p);
  EXPECT_GE(set.pictures().size(), 450u);
  EXPECT_LE(set.pictures().rbegin()->first, PictureSet::maxNumber);
  // Numbers start at 1, so a highest number equal to the count means there are no gaps.
  EXPECT_EQ(set.pictures().rbegin()->first, static_cast<int>(set.pictures().size()));
}

TEST(ContentCredits, EveryPictureHasItsOwnKeyCreditingTheFontAndItsLicence) {
  const auto set = PictureSet::builtIn();
  const ContentCredits credits = makeContentCredits(set);
  EXPECT_EQ(credits.size(), set.pictures().size());
  for (const auto& [key, records] : credits) {
    // `rfind` with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(key.rfind("arcade_", 0), 0u) << key;
    EXPECT_EQ(key.find_first_of(" '-"), std::string::npos) << key;
    ASSERT_EQ(records.size(), 2u);
    for (const auto& record : records) {
      EXPECT_EQ(record.name.back(), ' ');
      EXPECT_FALSE(record.site.empty());
    }
  }
}

}  // namespace
}  // namespace glyphtale
