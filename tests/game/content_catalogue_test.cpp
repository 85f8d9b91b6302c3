/*
 * Checks that the master lists cut the played list into bands, and that loading asks for one table
 * per language. The loader gets its text from a callback, so the test can record which languages
 * it asks for and supply rows of its own.
 */
#include "game/content/content_catalogue.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace glyphtale {
namespace {

TEST(ContentMaster, BandsSplitThePlayedListInOrder) {
  const ContentMaster master = makeContentMaster();
  ASSERT_EQ(master.size(), 4u);
  const auto& easy = master.at("easy");
  const auto& medium = master.at("medium");
  const auto& hard = master.at("hard");
  const auto& arcade = master.at("arcade");
  EXPECT_EQ(easy.size(), 125u);
  EXPECT_EQ(medium.size(), 89u);
  EXPECT_EQ(hard.size(), 86u);
  ASSERT_EQ(arcade.size(), 300u);
  EXPECT_EQ(easy.front(), "no1");
  EXPECT_EQ(easy.back(), "no125");
  EXPECT_EQ(medium.front(), "no126");
  EXPECT_EQ(medium.back(), "no214");
  EXPECT_EQ(hard.front(), "no215");
  EXPECT_EQ(hard.back(), "no300");
  // With both band ends pinned above, 125 + 89 + 86 = 300, so the bands cover as many ids as the
  // arcade list.
  for (int p = 1; p <= 300; ++p) EXPECT_EQ(arcade[p - 1], "no" + std::to_string(p));
}

TEST(ContentCatalogue, LoadsEveryLanguageAndLeavesAnUnwrittenOneEmpty) {
  std::vector<std::string> asked;
  const std::map<std::string, std::string> files{
      {"en", "id\ticons\tword\tletters\nno1\t5,5\tsunflower\tabc\n"},
      {"fr", "id\ticons\tword\tletters\nno1\t5,6\ttournesol\tabc\nbroken row\n"},
  };
  // The callback hands out views into `files`, which must therefore outlive the load. An empty
  // view stands for a language without a table.
  const LoadedContent loaded = loadContentCatalogue([&](std::string_view stem) {
    asked.emplace_back(stem);
    const auto it = files.find(std::string(stem));
    return it == files.end() ? std::string_view() : std::string_view(it->second);
  });
  EXPECT_EQ(asked, (std::vector<std::string>{"en", "da", "sv", "de", "no", "fr"}));
  const ContentNames& names = loaded.catalogue.contentNames;
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names.at("en").at("no1").icons, (std::vector<int>{5, 5}));
  EXPECT_EQ(names.at("fr").at("no1").word, "tournesol");
  EXPECT_TRUE(names.at("da").empty());
  // Only the row without tabs is reported. The four languages without text add no problem at this
  // stage.
  ASSERT_EQ(loaded.problems.size(), 1u);
  EXPECT_EQ(loaded.problems[0].language, "fr");
  EXPECT_EQ(loaded.problems[0].rule, "format");
  EXPECT_EQ(loaded.catalogue.contentMaster, makeContentMaster());
}

}  // namespace
}  // namespace glyphtale
