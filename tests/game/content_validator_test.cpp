/*
 * Covers the rules for tables, master lists and whole catalogues, and the one-line form of a
 * problem. Most tests go through `check`, which validates a small table against ten made-up
 * pictures and a list of expected ids. The order of the problems is part of what is tested, so
 * several tests compare whole lists or read problems by index.
 */
#include "game/content/content_validator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace glyphtale {
namespace {

constexpr const char* kFillers = "tthaswoibcmdflptsahi";  // 20 letters within the English bag

// Builds pictures 1 to 10, which makes 0 and 11 the nearest numbers without a picture. The digits
// are read as hex, so 1001 to 1010 give ten different code points, and the names differ too, which
// keeps the set free of problems of its own.
PictureSet tenPictures() {
  std::string text = "number\tcodepoints\tname\n";
  for (int n = 1; n <= 10; ++n) {
    text += std::to_string(n) + "\t" + std::to_string(1000 + n) + "\tpicture " + std::to_string(n) +
            "\n";
  }
  return PictureSet::parse(text);
}

std::vector<std::string> rulesOf(const std::vector<ContentProblem>& problems) {
  std::vector<std::string> rules;
  for (const auto& p : problems) rules.push_back(p.rule);
  return rules;
}

// The default id list fits a table that holds just "no1". A table with other ids needs its own
// list, or the extra entries count as unknown.
std::vector<ContentProblem> check(std::string_view language, const ContentTable& table,
                                  std::vector<std::string> ids = {"no1"}) {
  return validateContentTable(language, table, ids, tenPictures());
}

TEST(ContentValidator, AcceptsWellFormedEntries) {
  const ContentTable table{
      {"no1", {{1, 2}, "sunflower", kFillers}},
      {"no2", {{3, 3, 4, 5, 6, 7}, "forget-me-not", kFillers}},
      {"no3", {{8, 9}, "don't look back", kFillers}},
      {"no4", {{8, 10}, "abcdefghijklmn", ""}},  // 14 letters need no fillers on the keyboard
  };
  const auto problems = check("en", table, {"no1", "no2", "no3", "no4"});
  // The one problem comes from no4. Its 14 letters fit the keyboard, so "keyboard" is not
  // reported, but its empty fillers still fail the count of 20.
  EXPECT_EQ(rulesOf(problems), (std::vector<std::string>{"letters count"}));
}

TEST(ContentValidator, NamesTheRuleEachBrokenEntryBreaks) {
  struct Case {
    const char* language;
    std::vector<int> icons;
    const char* word;
    const char* letters;
    std::vector<std::string> rules;
  };
  // Each row expects its full list of rules, in order. Length counts hyphens while the keyboard
  // rule counts letters, so "jack-in-the-box" breaks only the first. A filler may appear as often
  // as its letter weighs in the bag: three e's against a weight of 2 fail.
  const Case cases[] = {
      {"en", {1, 2}, "abcdefghijklmno", kFillers, {"length", "keyboard"}},  // 15 letters
      {"en", {1, 2}, "jack-in-the-box", kFillers, {"length"}},  // 12 letters, 15 with hyphens
      {"en", {1, 2}, "", kFillers, {"length"}},
      {"en", {1, 2}, "Sunflower", kFillers, {"lower case"}},
      {"en", {1, 2}, "sun!", kFillers, {"character"}},
      {"en", {1, 2}, "sun.flower", kFillers, {"character"}},
      {"en", {1, 2}, "café", kFillers, {"alphabet"}},
      {"en", {1, 2}, "sun\xe2\x80\x99s", kFillers, {"alphabet"}},  // curly apostrophe
      {"en", {1, 2}, "sun4", kFillers, {"alphabet"}},
      {"en", {1, 2}, "sun  flower", kFillers, {"separator"}},
      {"en", {1, 2}, "-sun", kFillers, {"separator"}},
      {"en", {1, 2}, "sun'", kFillers, {"separator"}},
      {"en", {1, 2}, "sun \xff", kFillers, {"utf-8"}},
      {"fr", {1, 2}, "cafe\xcc\x81", "eeeaaiinnrrssttluoé", {"nfc", "letters count"}},
      {"de", {1, 2}, "straße", "eeeeennnrrssttiiaahd", {}},
      {"de", {1, 2}, "straße", "eeeeennnrrssttiiaahj", {"letters bag"}},  // j weighs 0
      {"en", {1, 2}, "sun", "tthaswoibcmdflptsah", {"letters count"}},
      {"en", {1, 2}, "sun", "tthaswoibcmdflptsahq", {"letters bag"}},  // q weighs 0
      {"en", {1, 2}, "sun", "eeethaswoibcmdflptsa", {"letters bag"}},  // e weighs 2
      {"en", {1, 2}, "sun", "tthaswoibcmdflptsahI", {"letters bag"}},
      {"en", {1}, "sun", kFillers, {"icons count"}},
      {"en", {1, 2, 3, 4, 5, 6, 7}, "sun", kFillers, {"icons count"}},
      {"en", {1, 11}, "sun", kFillers, {"picture"}},
      {"en", {0, 2}, "sun", kFillers, {"picture"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " \"" + c.word + "\" / \"" + c.letters + "\"");
    const auto problems = check(c.language, {{"no1", {c.icons, c.word, c.letters}}});
    // Comparing whole lists also catches a second rule that fires on a fault meant for one, such
    // as the empty word being reported for more than its length.
    EXPECT_EQ(rulesOf(problems), c.rules);
    for (const auto& p : problems) {
      EXPECT_EQ(p.language, c.language);
      EXPECT_EQ(p.id, "no1");
      EXPECT_FALSE(p.detail.empty());
    }
  }
}

TEST(ContentValidator, ReportsMissingUnknownAndDuplicateEntries) {
  const ContentTable table{
      {"no1", {{1, 2}, "fire", kFillers}},
      {"no3", {{3, 4}, "fire", kFillers}},
      {"no301", {{5, 6}, "water", kFillers}},
      {"no02", {{5, 6}, "earth", kFillers}},
  };
  // Expected ids are checked first, in the order given, and unknown ids follow in text order, so
  // "no02" comes before "no301" although the table lists it later. "no02" is not taken for "no2",
  // which stays missing.
  const auto problems = check("en", table, {"no1", "no2", "no3"});
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_EQ(problems[0].rule, "missing entry");
  EXPECT_EQ(problems[0].id, "no2");
  EXPECT_EQ(problems[1].rule, "duplicate answer");
  // The later of two equal answers gets the problem, and the detail names the earlier one.
  EXPECT_EQ(problems[1].id, "no3");
  EXPECT_NE(problems[1].detail.find("no1"), std::string::npos);
  EXPECT_EQ(problems[2].rule, "unknown id");
  EXPECT_EQ(problems[2].id, "no02");
  EXPECT_EQ(problems[3].rule, "unknown id");
  EXPECT_EQ(problems[3].id, "no301");
}

TEST(ContentValidator, AllowsAPictureInSixPuzzlesButNotSeven) {
  ContentTable table;
  std::vector<std::string> ids;
  const char* words[] = {"one", "two", "three", "four", "five", "six", "seven"};
  for (int i = 0; i < 7; ++i) {
    ids.push_back("no" + std::to_string(i + 1));
    // A picture repeated inside one puzzle counts once.
    table[ids.back()] = {{1, 1, 2 + i % 3}, words[i], kFillers};
  }
  // Picture 1 is in all seven puzzles, while pictures 2, 3 and 4 are in three, two and two, so
  // only picture 1 passes the limit. The problem falls on no7, where the seventh use happens.
  EXPECT_EQ(check("en", table, ids).size(), 1u);
  const auto problem = check("en", table, ids).front();
  EXPECT_EQ(problem.rule, "picture use");
  EXPECT_EQ(problem.id, "no7");
  EXPECT_NE(problem.detail.find("picture 1 (picture 1)"), std::string::npos);
  // The id has to go along with the entry, or no7 would be reported as missing. Six puzzles are
  // left, and counting the repeats inside them would give 12 uses and fail.
  table.erase("no7");
  ids.pop_back();
  EXPECT_TRUE(check("en", table, ids).empty());
}

TEST(ContentValidator, AnEmptyTableIsOneProblem) {
  const auto problems = check("no", {}, {"no1", "no2"});
  // Two ids are expected, yet the empty table is reported once and not once per id.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].rule, "missing table");
}

TEST(ContentValidator, MasterListsPassShuffledAndFailWhenAnIdStrays) {
  ContentMaster master = makeContentMaster();
  auto& arcade = master.at("arcade");
  std::reverse(arcade.begin(), arcade.end());
  std::reverse(master.at("easy").begin(), master.at("easy").end());
  EXPECT_TRUE(validateContentMaster(master).empty());

  // The easy list is reversed by now, so this trades no125 for no215. Both bands are reported,
  // while the arcade list still holds every id and passes.
  std::swap(master.at("easy").front(), master.at("hard").front());
  const auto problems = validateContentMaster(master);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].id, "easy");
  EXPECT_EQ(problems[1].id, "hard");

  // Starts from a fresh master, since the old one is still swapped. Trading no300 for a second no1
  // keeps the list at 300 ids, so a check of the length alone would miss it.
  master = makeContentMaster();
  master.at("arcade").pop_back();
  master.at("arcade").push_back("no1");
  ASSERT_EQ(validateContentMaster(master).size(), 1u);
  EXPECT_EQ(validateContentMaster(master)[0].id, "arcade");
}

TEST(ContentValidator, ChecksTheWholeCatalogueInLoadOrder) {
  ContentCatalogue catalogue{makeContentMaster(), {}};
  // Only French gets a table, with one good entry. The other five languages are not even keys in
  // the map and must still count as missing tables.
  catalogue.contentNames["fr"]["no1"] = {{1, 2}, "feu", "eeeaaiinnrrssttluoéè"};
  const auto problems = validateContent(catalogue, tenPictures());
  std::vector<std::string> where;
  for (const auto& p : problems) {
    if (p.rule == "missing table") where.push_back(p.language);
  }
  EXPECT_EQ(where, (std::vector<std::string>{"en", "da", "sv", "de", "no"}));
  const auto missing = std::count_if(problems.begin(), problems.end(), [](const auto& p) {
    return p.language == "fr" && p.rule == "missing entry";
  });
  EXPECT_EQ(missing, 299);
  // The total leaves no room for other problems, so the French entry and the master lists must
  // both pass.
  EXPECT_EQ(problems.size(), 5u + 299u);
}

TEST(ContentValidator, AtLoadReportsUnreadableRowsBeforeTheChecks) {
  const LoadedContent loaded = loadContentCatalogue([](std::string_view stem) {
    return stem == "sv" ? std::string_view("id\ticons\tword\tletters\nno1\t1;2\teld\tabc\n")
                        : std::string_view();
  });
  const auto problems = validateLoadedContent(loaded);
  ASSERT_FALSE(problems.empty());
  EXPECT_EQ(formatContentProblem(problems.front()).rfind("content sv no1: format: line 2", 0), 0u);
  // Swedish counts among the six as well: its only row could not be read, which leaves its table
  // empty.
  EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                          [](const auto& p) { return p.rule == "missing table"; }),
            6);
}

TEST(ContentProblem, FormatsAsOneConsoleLine) {
  EXPECT_EQ(formatContentProblem({"en", "no17", "length", "too long"}),
            "content en no17: length: too long");
  // An empty id or detail is left out together with the blank or colon that would set it off.
  EXPECT_EQ(formatContentProblem({"da", "", "missing table", ""}), "content da: missing table");
}

}  // namespace
}  // namespace glyphtale
