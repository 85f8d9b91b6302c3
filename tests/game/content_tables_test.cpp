/*
 * Runs the tables built into the game through the reader and the validator, once per language, and
 * checks the master lists once. Problems from the pictures, the reader and the validator are
 * gathered in one list and reported as separate failures.
 */
#include <gtest/gtest.h>

#include "game/content/content_validator.hpp"
#include "game/content/embedded_content.hpp"

namespace glyphtale {
namespace {

// The tables that ship: every problem is listed with its language, id and rule, so a content
// author can fix them all from one run.
class ShippedContent : public testing::TestWithParam<const char*> {};

TEST_P(ShippedContent, PassesEveryCheck) {
  const std::string language = GetParam();
  // Ends the test here for a language without a table, which would otherwise be reported again by
  // the checks below.
  ASSERT_FALSE(embeddedContentFile(language).empty()) << "no table for " << language;
  const LoadedContent loaded = loadContentCatalogue();
  std::vector<ContentProblem> problems;
  // The picture set is shared, so a problem in it shows up under all six languages.
  const PictureSet pictures = PictureSet::builtIn(&problems);
  for (const auto& p : loaded.problems) {
    if (p.language == language) problems.push_back(p);
  }
  const auto& ids = loaded.catalogue.contentMaster.at(std::string(contentPlayedList));
  auto found =
      validateContentTable(language, loaded.catalogue.contentNames.at(language), ids, pictures);
  problems.insert(problems.end(), found.begin(), found.end());
  for (const auto& p : problems) ADD_FAILURE() << formatContentProblem(p);
  EXPECT_EQ(loaded.catalogue.contentNames.at(language).size(), 300u);
}

// The last argument names each run after its language code instead of a number.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedContent,
                         testing::Values("en", "da", "sv", "de", "no", "fr"),
                         [](const auto& info) { return std::string(info.param); });

TEST(ShippedContent, MasterListsAreWellFormed) {
  for (const auto& p : validateContentMaster(loadContentCatalogue().catalogue.contentMaster)) {
    ADD_FAILURE() << formatContentProblem(p);
  }
}

}  // namespace
}  // namespace glyphtale
