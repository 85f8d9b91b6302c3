/*
 * Drives the puzzle screen's video button against a recorded video double. Opening a screen
 * compares the stored day with today and settles the day's count, so tests write both to the box
 * before they open one. A press hands the double a watched and a failed callback, which the tests
 * call themselves to end the video. The button normally rests at alpha 0, so the press tests first
 * raise it to 1.
 */
#include <gtest/gtest.h>

#include <variant>

#include "foundation/save_keys.hpp"
#include "game/puzzle/video_button.hpp"
#include "game/puzzle/video_day_count.hpp"
#include "game/puzzle_fixture.hpp"
#include "support/module_doubles.hpp"

namespace glyphtale {
namespace {

using test_support::PuzzleFixture;
using test_support::RecordedVideo;

class PuzzleVideo : public PuzzleFixture {
 protected:
  void SetUp() override {
    PuzzleFixture::SetUp();
    app->calls.video = video;
  }

  // A stored value that is not a string also gives nullopt, so a day written in the wrong type
  // fails the comparison with today().
  std::optional<std::string> storedDay() const {
    const auto day = app->db->retrieve(*dbid("currentDay"));
    if (!day || !std::holds_alternative<std::string>(*day)) return std::nullopt;
    return std::get<std::string>(*day);
  }
  std::optional<platform::BoxValue> storedCount() const {
    return app->db->retrieve(*dbid("currentDayWatchAmount"));
  }
  // The box holds the count in the form hideNum() gives it; reading it back takes getNum(), not a
  // plain comparison.
  void storeCount(int count) {
    app->db->store(*dbid("currentDayWatchAmount"), app->db->hideNum(count));
  }
  // Built from the app's own clock with the game's stamp function, so it matches what the screen
  // writes.
  std::string today() const { return dayStamp(app->runtime.wallSeconds()); }

  std::shared_ptr<RecordedVideo> video = std::make_shared<RecordedVideo>();
};

TEST_F(PuzzleVideo, EachScreenBringsTheDayCountUpToToday) {
  struct Case {
    const char* name;
    std::optional<std::string> dayBefore;
    std::optional<int> countBefore;
    std::optional<int> onlineLimit;
    int watched;
    bool green;
  };
  // The button is green while the count is below the limit, which is the remote one if present and
  // otherwise 5: 4 of 5 is green, 5 of 5 and 2 of 2 are grey.
  const Case cases[] = {
      {"first screen on the device", std::nullopt, std::nullopt, std::nullopt, 0, true},
      {"same day keeps the count", "today", 4, std::nullopt, 4, true},
      {"same day at the built-in limit", "today", 5, std::nullopt, 5, false},
      {"a remote limit counts instead", "today", 2, 2, 2, false},
      {"a later day starts again", "2001-1-1", 5, std::nullopt, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startGame();
    if (c.dayBefore) {
      // The word "today" in a case is replaced by the real stamp, which is known only while the
      // test runs.
      app->db->store(*dbid("currentDay"), *c.dayBefore == "today" ? today() : *c.dayBefore);
    }
    if (c.countBefore) storeCount(*c.countBefore);
    app->gameState.onlineDailyVideoWatchAmount = c.onlineLimit;
    open({});
    EXPECT_EQ(storedDay(), today());
    // A count of 0 is held as no entry: the later day removes the old 5 instead of storing 0.
    EXPECT_EQ(storedCount().has_value(), c.watched > 0);
    EXPECT_EQ(screen->vungleBtn->currentWatchAmount, c.watched);
    EXPECT_EQ(screen->vungleBtn->maxVideoAmount, c.onlineLimit.value_or(5));
    EXPECT_EQ(screen->vungleBtn->freeButtonState, c.green);
    EXPECT_EQ(screen->vungleBtn->img->file(),
              c.green ? "images/x_vunglebtn_green.png" : "images/x_vunglebtn_grey.png");
  }
}

TEST_F(PuzzleVideo, TheButtonStaysTransparentAndTakesNoTouch) {
  openSettled({.word = "horse", .letters = "xyzqwvbnmkljgf"});
  EXPECT_EQ(screen->vungleBtn->alpha(), 0.0);
  tap(*screen->vungleBtn->img);
  EXPECT_EQ(video->asked, 0);
  // The empty check comes first because back() on an empty vector is undefined.
  EXPECT_TRUE(gameAnalytics->events.empty() ||
              gameAnalytics->events.back().id.rfind("Vungle:", 0) != 0);
}

TEST_F(PuzzleVideo, AWatchedVideoRevealsALetterForFreeAndCountsTheDay) {
  openSettled({.number = 9, .word = "horse", .letters = "xyzqwvbnmkljgf"});
  // Shown as the press handling would find it.
  screen->vungleBtn->setAlpha(1.0);
  tap(*screen->vungleBtn->img);
  EXPECT_EQ(video->asked, 1);
  EXPECT_EQ(screen->vungleBtn->alpha(), 0.0);
  EXPECT_EQ(screen->spinner->alpha(), 1.0);
  EXPECT_EQ(design("Vungle:WantToShow:en"), std::vector<std::optional<double>>{9.0});
  EXPECT_EQ(usage("timer_vungle"), 1);
  // Asserted because the test calls it next, in place of a video that plays to its end.
  ASSERT_TRUE(video->last.watched);

  const int reveals = app->db->getReveals();
  video->last.watched();
  EXPECT_EQ(design("Vungle:Watched:en"), std::vector<std::optional<double>>{9.0});
  const std::string after = row();
  EXPECT_EQ(std::count(after.begin(), after.end(), '*'), 1);
  // The letter was revealed without taking one from the player's stock.
  EXPECT_EQ(app->db->getReveals(), reveals);
  EXPECT_EQ(app->db->getNum(storedCount()), 1);
  EXPECT_EQ(screen->spinner->alpha(), 0.0);
  EXPECT_EQ(screen->vungleBtn->alpha(), 0.0);
}

TEST_F(PuzzleVideo, AFailedVideoBringsTheButtonBackAndASolvedScreenGetsNoReveal) {
  openSettled({.word = "ox", .letters = "abcdefghijklmn"});
  screen->vungleBtn->setAlpha(1.0);
  tap(*screen->vungleBtn->img);
  video->last.failed();
  EXPECT_EQ(design("Vungle:Failed:en").size(), 1u);
  EXPECT_EQ(screen->vungleBtn->alpha(), 1.0);
  EXPECT_EQ(screen->spinner->alpha(), 0.0);

  // The failure brought the alpha back to 1, so this press starts a second video, and the word is
  // then solved while it runs.
  tap(*screen->vungleBtn->img);
  type("ox");
  ASSERT_FALSE(screen->canPressButtons);
  // The late callback must neither reveal nor count, but it still has to take the spinner away.
  video->last.watched();
  EXPECT_EQ(row(), "ox");
  EXPECT_FALSE(storedCount().has_value());
  EXPECT_EQ(screen->spinner->alpha(), 0.0);
}

TEST_F(PuzzleVideo, AtTheLimitThePressOnlySaysSo) {
  app->db->store(*dbid("currentDay"), today());
  storeCount(5);
  openSettled({.number = 4});
  screen->vungleBtn->setAlpha(1.0);
  tap(*screen->vungleBtn->img);
  EXPECT_EQ(video->asked, 0);
  EXPECT_EQ(design("Vungle:SeenTooMany:en"), std::vector<std::optional<double>>{4.0});
  EXPECT_EQ(usage("timer_vungle_seentoomany"), 1);
  // At the limit no video is requested, so the double never received a callback.
  EXPECT_FALSE(video->last.watched);
}

}  // namespace
}  // namespace glyphtale
