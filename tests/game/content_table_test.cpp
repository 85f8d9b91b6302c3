/*
 * Covers the reader of one language's table, from raw text to entries and problems. Each test
 * parses a short text and looks at both results, because a bad line is reported without stopping
 * the read. Whether a word or its letters suit the game is not judged here: the reader looks at
 * the shape of the rows.
 */
#include <gtest/gtest.h>

#include "game/content/content_table_file.hpp"

namespace glyphtale {
namespace {

TEST(ContentTableFile, ReadsRowsAndSkipsCommentsBlankLinesAndCarriageReturns) {
  // The text mixes both line endings and puts a comment before the header. A carriage return left
  // on the line would show up at the end of `letters`, the last field.
  const auto file = parseContentTable("en",
                                      "# easy\n"
                                      "id\ticons\tword\tletters\r\n"
                                      "\n"
                                      "no1\t12,7,12\tsun flower\tabcdefghijklmnopqrst\r\n"
                                      "# a note\n"
                                      "no2\t3,4\tfire\tbcd\n");
  EXPECT_TRUE(file.problems.empty());
  ASSERT_EQ(file.table.size(), 2u);
  const ContentEntry& first = file.table.at("no1");
  EXPECT_EQ(first.icons, (std::vector<int>{12, 7, 12}));
  EXPECT_EQ(first.word, "sun flower");
  EXPECT_EQ(first.letters, "abcdefghijklmnopqrst");
  EXPECT_EQ(file.table.at("no2").letters, "bcd");
}

TEST(ContentTableFile, ReportsRowsItCannotReadAndLeavesThemOut) {
  struct Case {
    const char* row;
    const char* rule;
  };
  const Case cases[] = {
      {"no5\t1,2\tfire", "format"},              // a field short
      {"no5\t1,2\tfire\tabc\textra", "format"},  // a field too many
      {"no5 1,2 fire abc", "format"},            // blanks instead of tabs
      {"no5\t1, 2\tfire\tabc", "format"},        // blank inside the icons
      {"no5\t1,,2\tfire\tabc", "format"},        // empty number
      {"no5\tfire,2\tfire\tabc", "format"},      // not a number
      {"no5\t\tfire\tabc", "format"},            // no icons at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const auto file = parseContentTable("de", std::string("id\ticons\tword\tletters\n") + c.row);
    EXPECT_TRUE(file.table.empty());
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_EQ(file.problems[0].language, "de");
    // Holds even for the row with blanks instead of tabs, so the id ends at the first blank or
    // tab.
    EXPECT_EQ(file.problems[0].id, "no5");
    EXPECT_EQ(file.problems[0].rule, c.rule);
    EXPECT_NE(file.problems[0].detail.find("line 2"), std::string::npos);
  }
}

TEST(ContentTableFile, KeepsTheFirstRowOfAnIdGivenTwice) {
  const auto file = parseContentTable("fr",
                                      "id\ticons\tword\tletters\n"
                                      "no7\t1,2\tfeu\tabc\n"
                                      "no7\t3,4\teau\tabc\n");
  ASSERT_EQ(file.problems.size(), 1u);
  EXPECT_EQ(file.problems[0].rule, "duplicate id");
  // The problem points at the second row, the one left out, and not at the row that was kept.
  EXPECT_NE(file.problems[0].detail.find("line 3"), std::string::npos);
  EXPECT_EQ(file.table.at("no7").word, "feu");
}

TEST(ContentTableFile, ReportsAMissingHeaderAndStillReadsTheRow) {
  const auto file = parseContentTable("sv", "no1\t1,2\teld\tabc\n");
  // The missing header costs one problem, and the first line is then read as an ordinary row.
  ASSERT_EQ(file.problems.size(), 1u);
  EXPECT_EQ(file.problems[0].rule, "format");
  EXPECT_EQ(file.table.at("no1").word, "eld");
}

TEST(ContentTableFile, AnEmptyFileIsAnEmptyTable) {
  const auto file = parseContentTable("da", "");
  EXPECT_TRUE(file.table.empty());
  // Unlike a text whose first line is a row, an empty one is not reported for its missing header.
  EXPECT_TRUE(file.problems.empty());
}

}  // namespace
}  // namespace glyphtale
