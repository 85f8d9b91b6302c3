#include "devtools/content_generators.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glyphtale {
namespace {

std::string lines(const std::vector<std::string>& all) {
  std::string text;
  for (const auto& line : all) text += "\n" + line;
  return text;
}

// Numbered fillers, so the tests see which draw went where.
DrawFillers numbered() {
  // The counter lives in the closure, so each test starts again at letters1.
  return [n = 0]() mutable { return "letters" + std::to_string(++n); };
}

TEST(ContentGenerators, SkeletonCoversEveryCategoryWithTheIdAsTheWord) {
  const ContentMaster master{{"arcade", {"no1", "no2"}}};
  EXPECT_EQ(contentFileText("fr", {"arcade"}, master, numbered()),
            lines({"contentNames[\"fr\"] = {", "", "\t-- ARCADE", "\tno1 = {",
                   "\t\tword = \"no1\",", "\t\tletters = \"letters1\",", "\t},", "", "\tno2 = {",
                   "\t\tword = \"no2\",", "\t\tletters = \"letters2\",", "\t},", "", "}"}));
}

TEST(ContentGenerators, PairsLeaveOutPositionsWithoutIdOrWord) {
  // Position two lacks an id and position three a word, so both are left out. no4 gets letters2,
  // which shows that skipped positions use up no draw. An empty language leaves a placeholder in
  // the heading.
  EXPECT_EQ(contentFileLang222Text("", {"no1", "", "no3", "no4"}, {"sun \"x\"", "moon", "", "star"},
                                   numbered()),
            lines({"contentNames[\"INSERTLANGUAGEHERE\"] = {", "", "\tno1 = {",
                   "\t\ticons = \"sun \\\"x\\\"\",", "\t\tword = \"sun \\\"x\\\"\",",
                   "\t\tletters = \"letters1\",", "\t},", "", "\tno4 = {", "\t\ticons = \"star\",",
                   "\t\tword = \"star\",", "\t\tletters = \"letters2\",", "\t},", "", "}"}));
}

TEST(ContentGenerators, RowsAreRewrittenIntoEntries) {
  EXPECT_EQ(
      contentFileLangText("en", {"no1\t1,56\tsunflower", "no2\t[13],[510]\tsay \"hi\"\tmore\tend"},
                          numbered()),
      lines({"contentNames[\"en\"] = {", "",
             "no1 = {\n      icons = {1,56},\n      word = \"sunflower\",\n      letters= "
             "\"letters1\"},",
             "no2 = {\n      icons = {13,510},\n      word = \"say \\\"hi\\\"\", \"more\", "
             "\"end\",\n      letters= \"letters2\"},",
             "", "}"}));
}

TEST(ContentGenerators, SourceRowsOfATableInIdOrder) {
  // The id list sets the order and no3, without an entry, gives no row. The rows have the shape
  // the previous test reads.
  const ContentTable table{{"no2", {{4, 4}, "moon", ""}}, {"no1", {{1, 56}, "sunflower", ""}}};
  EXPECT_EQ(sourceRows(table, {"no1", "no2", "no3"}),
            (std::vector<std::string>{"no1\t1,56\tsunflower", "no2\t4,4\tmoon"}));
}

}  // namespace
}  // namespace glyphtale
