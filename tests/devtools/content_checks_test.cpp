/*
 * Pins the text and problem counts of four reports: the content check of a language, missing text
 * keys, missing pictures and repeated puzzle ids. The tests build small tables by hand and pass
 * them straight in, so no running game or report file takes part. Most expected texts are put
 * together whole from the shared frame and rule lines, so even a changed blank line or trailing
 * comma breaks them. Where the rest of a report does not matter, a test searches for one passage
 * together with its line breaks.
 */
#include "devtools/content_checks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/report_lines.hpp"

namespace glyphtale {
namespace {

using test_support::kFrame;
using test_support::kRule;
using test_support::lines;

// The defaults pass the checks, with two pictures and 20 filler bytes, so a case spells out just
// the part it wants to break.
ContentEntry entry(std::string word, std::vector<int> icons = {1, 2},
                   std::string letters = "abcdefghijklmnopqrst") {
  return {std::move(icons), std::move(word), std::move(letters)};
}

TEST(ContentReport, ListsEachFaultUnderItsHeadingInPlayedOrder) {
  // no3 is missing, no2's word is too long, no4 has one picture, no5 too few filler bytes.
  const ContentTable table{{"no1", entry("sun flower")},
                           {"no2", entry("abcdefghijklmno")},
                           {"no4", entry("moon", {7})},
                           {"no5", entry("star", {1, 2}, "abcdefghijkl")}};
  // The ids come in another order than the table, and the lists follow the ids: no5 stands before
  // no3 under the letters heading. no3 has no entry and so appears under all three headings, while
  // no2's long word is also printed in the category part.
  const DevReport report = contentReport("fr", {"no5", "no1", "no2", "no3", "no4"}, &table);
  EXPECT_EQ(report.text, lines({kFrame,
                                "Debug report: fr",
                                kRule,
                                "",
                                "CATEGORY: arcade",
                                "",
                                "abcdefghijklmno",
                                "******* PROBLEM FOUND *******",
                                "",
                                "Missing words:",
                                "no2",
                                "no3",
                                "",
                                "Missing hints:",
                                "no3",
                                "no4",
                                "",
                                "Words with not enough letters:",
                                "no5",
                                "no3",
                                "",
                                "Content: 3/5 (Letter combos: 3/5)",
                                "Problems found: 6",
                                kRule,
                                "",
                                kFrame}));
  // Two ids under each of three headings make six; an id counts once per heading, not once
  // overall.
  EXPECT_EQ(report.problems, 6);
}

TEST(ContentReport, CleanLanguageHasNoProblemLineAndNoLists) {
  const ContentTable table{{"no1", entry("sunflower")}, {"no2", entry("rain-bow")}};
  const DevReport report = contentReport("en", {"no1", "no2"}, &table);
  EXPECT_EQ(report.text,
            lines({kFrame, "Debug report: en", kRule, "", "CATEGORY: arcade", "",
                   "Content: 2/2 (Letter combos: 2/2)", "Problems found: 0", kRule, "", kFrame}));
  EXPECT_EQ(report.problems, 0);
}

// Which single test an entry fails, by the boundaries of each rule.
TEST(ContentReport, BoundariesOfLengthPicturesAndLetters) {
  struct Case {
    const char* name;
    ContentEntry entry;
    const char* heading;  // nullptr: passes
  };
  // Words are measured in characters without blanks, 14 at most: "abcdefg hijklmn" has 15
  // characters with its blank and 14 without. Fillers are measured in bytes, 13 at least, so seven
  // two-byte letters make 14 bytes and pass.
  const Case cases[] = {
      {"14 letters", entry("abcdefghijklmn"), nullptr},
      {"15 letters", entry("abcdefghijklmno"), "Missing words:"},
      {"blanks do not count", entry("abcdefg hijklmn"), nullptr},
      {"hyphens count", entry("abcdefg-hijklmn"), "Missing words:"},
      {"apostrophes count", entry("abcdefg'hijklmn"), "Missing words:"},
      {"characters, not bytes", entry("ææææææææææææææ"), nullptr},
      {"empty", entry(""), "Missing words:"},
      {"only blanks", entry("   "), "Missing words:"},
      {"one picture", entry("sun", {5}), "Missing hints:"},
      {"no pictures", entry("sun", {}), "Missing hints:"},
      {"12 bytes", entry("sun", {1, 2}, "abcdefghijkl"), "Words with not enough letters:"},
      {"13 bytes", entry("sun", {1, 2}, "abcdefghijklm"), nullptr},
      {"seven two-byte letters", entry("sun", {1, 2}, "åäöåäöå"), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ContentTable table{{"no1", c.entry}};
    const DevReport report = contentReport("sv", {"no1"}, &table);
    // Exactly one problem also rules out that the same fault is listed under a second heading.
    EXPECT_EQ(report.problems, c.heading ? 1 : 0);
    if (c.heading) {
      // The id has to stand directly below the heading, which ties the fault to the expected rule.
      EXPECT_NE(report.text.find("\n" + std::string(c.heading) + "\nno1\n"), std::string::npos);
    }
  }
}

TEST(ContentReport, LanguageWithoutEntriesCountsThreeProblemsPerId) {
  // A null table is treated like a table without these ids: two ids, each lacking word, hints and
  // letters, give six.
  const DevReport report = contentReport("nl", {"no1", "no2"}, nullptr);
  EXPECT_EQ(report.problems, 6);
  EXPECT_NE(report.text.find("\nContent: 0/2 (Letter combos: 0/2)\n"), std::string::npos);
}

TEST(TextKeysReport, ListsEachLanguagesMissingEnglishKeys) {
  // de has no table at all and is still reported, as missing both English keys. With one key
  // missing in fr and none in en the sum is three.
  const TextTables tables{{"en", {{"a", "A"}, {"b", "B"}}}, {"fr", {{"a", "À"}}}};
  const DevReport report = textKeysReport(tables, {"en", "fr", "de"});
  EXPECT_EQ(report.text,
            lines({kFrame, "TEXTKEYS: ", kRule, "", "en: ", "Problems: 0", "", "",
                   "fr: ", "Problems: 1", "b, ", "", "de: ", "Problems: 2", "a, b, ", "", kFrame}));
  EXPECT_EQ(report.problems, 3);
}

TEST(ImagesReport, NamesMissingPicturesAndSaysWhenNoneCanBeFound) {
  const ContentMaster master{{"arcade", {"no1", "no2", "no3"}}};
  // The callback gets category and id and tells whether the picture exists. Only no2 is found, so
  // the other two are listed with _1 after the id and count as problems.
  const DevReport some =
      imagesReport({"arcade"}, master, [](const auto&, const auto& id) { return id == "no2"; });
  EXPECT_EQ(some.text, lines({kFrame, "Image report: ", kRule, "", "Category: arcade",
                              "1/3 files found!", "Missing:", "no1_1, no3_1, ", "", kFrame}));
  EXPECT_EQ(some.problems, 2);

  // With no picture found at all the ids are still listed, but the report adds a note and counts
  // no problem. A single hit, as above, turns the missing ones into problems.
  const DevReport none =
      imagesReport({"arcade"}, master, [](const auto&, const auto&) { return false; });
  EXPECT_NE(none.text.find("\n0/3 files found!\nMissing:\nno1_1, no2_1, no3_1, \n\nNo picture "
                           "is named after a puzzle id"),
            std::string::npos);
  EXPECT_EQ(none.problems, 0);
}

TEST(DoublesReport, OneLinePerFurtherOccurrenceAcrossCategories) {
  // The first occurrence is free: no1 stands three times and gives two lines. Seen ids carry over
  // between categories, so no2 is reported under extra, where it turns up again.
  const ContentMaster master{{"arcade", {"no1", "no2", "no1", "no1"}}, {"extra", {"no2"}}};
  const DevReport report = doublesReport({"arcade", "extra"}, master);
  EXPECT_EQ(report.text,
            lines({kFrame, "Doubles: ", kRule, "", "Category: arcade", "DOUBLE FOUND: no1",
                   "DOUBLE FOUND: no1", "", "Category: extra", "DOUBLE FOUND: no2", "", kFrame}));
  EXPECT_EQ(report.problems, 3);
}

}  // namespace
}  // namespace glyphtale
