/*
 * Starts the App in a given language, puts a desktop banner and a full-screen card on display, and
 * compares their texts with the expected ones. Each language is one parameter of the same test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_fixture.hpp"
#include "platform/display/group.hpp"
#include "platform/display/text.hpp"
#include "platform/services/ads_desktop.hpp"

namespace glyphtale {
namespace {

// Looks at direct children only, in the group's order, and skips whatever is not a text; texts in
// nested groups are not found.
std::vector<std::string> textsIn(const platform::Group& group) {
  std::vector<std::string> found;
  for (const auto& child : group.children()) {
    if (const auto text = std::dynamic_pointer_cast<platform::Text>(child)) {
      found.push_back(text->text());
    }
  }
  return found;
}

// The texts are listed in child order, because the vectors are compared element by element.
struct HouseAdCase {
  const char* language;
  std::vector<std::string> banner;
  std::vector<std::string> card;
};

class HouseAds : public test_support::AppFixture,
                 public ::testing::WithParamInterface<HouseAdCase> {};

// The desktop's own ads stand where the player's ads would, so they speak the player's language.
TEST_P(HouseAds, SpeakThePlayersLanguage) {
  App& app = start(BuildKind::Release, {.uiLanguage = GetParam().language});
  ASSERT_EQ(app.lang.language(), GetParam().language);
  const auto ads = std::dynamic_pointer_cast<platform::DesktopAds>(app.ads);
  ASSERT_TRUE(ads);
  ads->init("admob", "id", [](const platform::AdsEvent&) {});
  ads->setCurrentProvider("admob");
  ads->show("banner", {.y = 568});
  ads->load("interstitial", {});
  // The clock is manual, so nothing that load() leaves for later happens until this step.
  app.runtime.step(1000);
  ads->show("interstitial", {});
  ASSERT_TRUE(ads->banner());
  ASSERT_TRUE(ads->card());
  EXPECT_EQ(textsIn(*ads->banner()), GetParam().banner);
  EXPECT_EQ(textsIn(*ads->card()), GetParam().card);
}

// The comparison is exact, down to the typographic apostrophe in the French card.
INSTANTIATE_TEST_SUITE_P(
    Languages, HouseAds,
    ::testing::Values(HouseAdCase{"en",
                                  {"AD", "More games by Tovrane"},
                                  {"Tovrane", "More games to play", "AD", "X"}},
                      HouseAdCase{"fr",
                                  {"PUB", "Plus de jeux par Tovrane"},
                                  {"Tovrane", "D’autres jeux à découvrir", "PUB", "X"}}));

}  // namespace
}  // namespace glyphtale
