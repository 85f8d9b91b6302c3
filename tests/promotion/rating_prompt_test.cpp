/*
 * Checks when the rating prompt appears and what each answer leaves in its counter file. Calls to
 * offerRating() raise the stored count, a prompt comes up when the count reaches a multiple of the
 * given interval, and -1 ends the asking for good. The tests read and write the file directly,
 * both to follow the count across restarts and to set up a state without making all the calls.
 */
#include "promotion/rating_prompt.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game_fixture.hpp"
#include "platform/files/file_io.hpp"

namespace glyphtale {
namespace {

class RatingPromptTest : public test_support::GameFixture {
 protected:
  // Empty when the file does not exist, which then compares unequal to any expected text.
  std::optional<std::string> counter() const {
    return platform::readWholeFile(documents() / RatingPrompt::kCounterFile);
  }
  // Counts exact full names, so "rate_rateOpened" does not include "rate_rateOpened_push".
  int usage(std::string_view name) const {
    return static_cast<int>(
        std::count(sessionAnalytics->events.begin(), sessionAnalytics->events.end(), name));
  }
  // Looked up on each call, because a restart replaces the app and a kept reference would dangle.
  RatingPrompt& rating() { return *app->rating; }
};

TEST_F(RatingPromptTest, EverySeventhCallAsksAndTheCountSurvivesARestart) {
  // The simulator makes no call of its own at start.
  DeviceProfile simulator = tallPhone();
  simulator.environment = "simulator";
  startAtMainMenu(BuildKind::Release, simulator);
  for (int call = 1; call <= 6; ++call) {
    rating().offerRating(7);
    EXPECT_EQ(counter(), std::to_string(call));
    // Call 4 must then continue from the 3 in the file.
    if (call == 3) startAtMainMenu(BuildKind::Release, simulator);
  }
  EXPECT_FALSE(rating().prompt());
  rating().offerRating(7);
  ASSERT_TRUE(rating().prompt());
  EXPECT_EQ(counter(), "6");  // written with the answer
  EXPECT_EQ(usage("promo_rate_display"), 1);
  // Only one at a time.
  rating().offerRating(1);
  // An interval of 1 makes this call due, but with a prompt already up it only counts, from 6 to
  // 7.
  EXPECT_EQ(counter(), "7");

  // A restart before the answer asks again at the same call.
  startAtMainMenu(BuildKind::Release, simulator);
  // Puts back the 6 that an unanswered prompt leaves, since the extra call above wrote 7.
  platform::writeFileAtomically(documents() / RatingPrompt::kCounterFile, "6");
  rating().offerRating(7);
  ASSERT_TRUE(rating().prompt());
  wait(1000);
  ASSERT_TRUE(tapText("NOT NOW"));
  EXPECT_FALSE(rating().prompt());
  EXPECT_EQ(counter(), "7");
  EXPECT_EQ(usage("promo_rate_no"), 1);
  // From 7, calls 8 to 13 only count, and call 14 is the next multiple of 7.
  for (int call = 8; call <= 14; ++call) rating().offerRating(7);
  EXPECT_TRUE(rating().prompt());
}

TEST_F(RatingPromptTest, RatingOrNeverEndsTheAsking) {
  struct Case {
    const char* button;
    const char* event;
    bool opensStore;
  };
  const Case cases[] = {{"RATE NOW", "promo_rate_rate", true},
                        {"NEVER", "promo_rate_never", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    std::filesystem::remove_all(documents());
    startAtMainMenu();
    // Lets the launcher accept the store link, so that RATE NOW can be seen to open it.
    launcher->openableSchemes.insert("itms-apps");
    // The start-up's own call is the first.
    wait(App::kRatingCheckDelayMs);
    EXPECT_EQ(counter(), "1");
    for (int call = 2; call <= 7; ++call) rating().offerRating(7);
    ASSERT_TRUE(rating().prompt());
    wait(1000);
    const std::size_t opened = launcher->opened().size();
    ASSERT_TRUE(tapText(c.button));
    EXPECT_EQ(counter(), "-1");
    EXPECT_EQ(usage(c.event), 1);
    EXPECT_EQ(usage("rate_rateOpened_popup"), c.opensStore ? 1 : 0);
    EXPECT_EQ(launcher->opened().size(), opened + (c.opensStore ? 1 : 0));
    // At an interval of 1 each of these calls would be due; the stored -1 must neither ask nor be
    // counted up.
    for (int call = 0; call < 20; ++call) rating().offerRating(1);
    EXPECT_FALSE(rating().prompt());
    EXPECT_EQ(counter(), "-1");
  }
}

TEST_F(RatingPromptTest, AHandWrittenCounterIsReadSoundly) {
  struct Case {
    const char* stored;
    int every;
    const char* after;
  };
  // Text, fractions, negatives and the largest 32-bit int, which cannot be raised by one, count as
  // 0 and become 1. An interval of zero or less still counts, 4 to 5 and 8 to 9, but never asks.
  const Case cases[] = {{"abc", 7, "1"}, {"3.5", 7, "1"}, {"2147483647", 7, "1"},
                        {"-5", 7, "1"},  {"4", 0, "5"},   {"8", -3, "9"}};
  startAtMainMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    platform::writeFileAtomically(documents() / RatingPrompt::kCounterFile, c.stored);
    rating().offerRating(c.every);
    EXPECT_EQ(counter(), c.after);
    EXPECT_FALSE(rating().prompt());
  }
}

TEST_F(RatingPromptTest, RateTheAppNamesItsSourceAndOpensTheRatingPage) {
  startAtMainMenu();
  launcher->openableSchemes.insert("itms-apps");
  rating().rateTheApp();
  rating().rateTheApp("push");
  // Each call sends a plain event and one naming the source, which is "general" when none is
  // given.
  EXPECT_EQ(usage("rate_rateOpened"), 2);
  EXPECT_EQ(usage("rate_rateOpened_general"), 1);
  EXPECT_EQ(usage("rate_rateOpened_push"), 1);
  EXPECT_EQ(launcher->opened(),
            (std::vector<std::string>{app->options.rateLink, app->options.rateLink}));
}

TEST_F(RatingPromptTest, OverAPuzzleThePromptKeepsClearOfTheBanner) {
  startAtMainMenu();
  app->gameState.shouldNotShowAdsOnLoad = true;
  // With 0 stored and an interval of 1, the very next call asks.
  platform::writeFileAtomically(documents() / RatingPrompt::kCounterFile, "0");
  rating().offerRating(1);
  ASSERT_TRUE(rating().prompt());
  EXPECT_DOUBLE_EQ(rating().prompt()->yScale(), 1.0);
  wait(1000);
  // The prompt has to be answered first, as an open one would keep the second offer from asking.
  ASSERT_TRUE(tapText("NOT NOW"));
  app->gameState.shouldNotShowAdsOnLoad = false;
  rating().offerRating(1);
  // With ads allowed, 150 of the 568 units of height are kept free, a scale of about 0.736.
  EXPECT_DOUBLE_EQ(rating().prompt()->yScale(), (568.0 - 150.0) / 568.0);
}

}  // namespace
}  // namespace glyphtale
