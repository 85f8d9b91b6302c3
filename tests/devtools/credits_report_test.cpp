/*
 * Covers the check for picture credits and the two steps that turn a credit table into rows and
 * rows into a credits file. The check expects two credits for each puzzle id and names a missing
 * one by id and position. The file steps work on plain rows, with one name and site pair after
 * another behind the key.
 */
#include "devtools/credits_report.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/report_lines.hpp"

namespace glyphtale {
namespace {

using test_support::kFrame;
using test_support::kRule;
using test_support::lines;

// Two ids with two expected credits each explain the total of four in the reports below.
const ContentMaster kMaster{{"arcade", {"no1", "no2"}}};

TEST(CreditsReport, WithoutATableEveryCreditIsMissing) {
  const DevReport report = creditsReport({"arcade"}, kMaster, nullptr);
  EXPECT_EQ(report.text,
            lines({kFrame, "Credits: ", kRule, "", "Category: arcade", "0/4 files found!",
                   "Missing:", "no1_1, no1_2, no2_1, no2_2, ", "", kFrame}));
  EXPECT_EQ(report.problems, 4);
}

TEST(CreditsReport, ACreditNeedsBothNameAndSite) {
  // no1's second credit has a name but no site, and no2 has no second credit; both count as
  // missing, which leaves two of four.
  const ContentCredits credits{{"no1", {{"Ann Lee ", "pics.example"}, {"Bo Dahl ", ""}}},
                               {"no2", {{"Cy Ray ", "pics.example"}}}};
  const DevReport report = creditsReport({"arcade"}, kMaster, &credits);
  EXPECT_NE(report.text.find("\n2/4 files found!\nMissing:\nno1_2, no2_2, \n\n"),
            std::string::npos);
  EXPECT_EQ(report.problems, 2);
}

TEST(CreditsReport, SaysWhenTheTableHoldsNothingUnderPuzzleIds) {
  // A table whose keys match no puzzle id gets a note and no problems, whereas a null table, as in
  // the first test, counts every credit as a problem.
  const ContentCredits credits{{"arcade_sun", {{"Ann Lee ", "pics.example"}}}};
  const DevReport report = creditsReport({"arcade"}, kMaster, &credits);
  EXPECT_NE(report.text.find("\nNo credit is kept under a puzzle id"), std::string::npos);
  EXPECT_EQ(report.problems, 0);
}

TEST(CreditsFile, RowsBecomeTableLines) {
  // The number of pairs may vary from row to row. Apostrophes are escaped in keys and names alike,
  // since the names are written between single quotes.
  const std::string text = creditsFileText({
      "sun\tAnn\tA.org\tBo\tB.org\tCy\tC.org\tDi\tD.org",
      "moon\tAnn\tA.org",
      "o'neil\tJo O'Hara\tX.org",
  });
  EXPECT_EQ(text,
            lines({kFrame, "CREDITS FILE: ", kRule, "",
                   "sun = { [1] = { name = 'Ann', site = 'A.org' },   [2] = { name = 'Bo', "
                   "site = 'B.org' },   [3] = { name = 'Cy', site = 'C.org' },   [4] = { "
                   "name = 'Di', site = 'D.org' },},",
                   "moon = { [1] = { name = 'Ann', site = 'A.org' },},",
                   "o\\'neil = { [1] = { name = 'Jo O\\'Hara', site = 'X.org' },},", kFrame}));
}

TEST(CreditsFile, RowsComeFromTheCreditTable) {
  const ContentCredits credits{{"arcade_sun", {{"Ann ", "a.org"}, {"Bo ", "b.org"}}}};
  // The row's key loses the arcade_ in front, while the blank at the end of each name is kept.
  EXPECT_EQ(creditRows(credits), std::vector<std::string>{"sun\tAnn \ta.org\tBo \tb.org"});
}

}  // namespace
}  // namespace glyphtale
