/*
 * Starts the whole game on the manual clock and checks what the player meets first: the layers,
 * the launch picture, the start sound, the main menu and its bar. Time moves only when a test
 * waits or taps, so checks just before and just after a deadline are exact. Tests that need a
 * usable menu start with `startAtMainMenu`, which waits until the launch picture has gone, while
 * those about the launch itself use `startGame`.
 */
#include <gtest/gtest.h>

#include "ads/ad_plate.hpp"
#include "foundation/save_store.hpp"
#include "game/menus/main_menu.hpp"
#include "game/menus/settings_menu.hpp"
#include "game/top_bar/top_bar.hpp"
#include "game_fixture.hpp"
#include "platform/display/image.hpp"

namespace glyphtale {
namespace {

using platform::SystemEventType;

class GameStart : public test_support::GameFixture {};

TEST_F(GameStart, BuildsTheLayersAndTheMainMenuInOrder) {
  App& app = startGame();
  const auto& root = app.runtime.root()->children();
  // Stops a shorter list here, because the fixed indexes up to 6 would read past its end.
  ASSERT_GE(root.size(), 7u);
  EXPECT_EQ(root[0], app.layers.background);
  EXPECT_EQ(root[1], app.layers.cg);
  EXPECT_EQ(root[2], app.layers.sg);
  EXPECT_EQ(root[3], app.layers.pg);
  EXPECT_EQ(root[4], app.layers.tg);
  EXPECT_EQ(root[5], app.banner.adPlate);
  EXPECT_EQ(root[6], game().launchPicture.lock());
  EXPECT_EQ(app.layers.background->file(), "images/bgr.png");
  EXPECT_EQ(app.layers.background->width(), 320.0);

  // Every warm-up image is drawn once, at 1 by 1, and stays.
  ASSERT_EQ(app.layers.cg->numChildren(), 91u);
  for (const auto& child : app.layers.cg->children()) {
    const auto& image = dynamic_cast<const platform::Image&>(*child);
    EXPECT_EQ(image.width(), 1.0);
    EXPECT_EQ(image.file().rfind("images/", 0), 0u) << image.file();
  }
  EXPECT_EQ(app.game->imagesToCache().size(), 91u);

  EXPECT_EQ(mg().parent(), app.layers.sg);
  EXPECT_EQ(mg().bar->parent(), app.layers.tg);
  EXPECT_EQ(mg().main->parent(), game().mg);
  EXPECT_EQ(app.gameState.currentSlideType, SlideType::MainMenu);
  EXPECT_EQ(app.options.letterKeyboardAmount, 14);
  EXPECT_EQ(app.gameState.currentCategory, "arcade");
  EXPECT_EQ(app.db->revealAmount(), 3);
  EXPECT_EQ(app.db->bombsAmount(), 3);
  EXPECT_EQ(app.gameState.levels.at("arcade").size(), 20u);
  EXPECT_EQ(game().content.catalogue.contentMaster.at("arcade").size(), 300u);

  EXPECT_FALSE(deviceState.idleTimerOn);
  EXPECT_TRUE(deviceState.statusBarHidden);
  EXPECT_EQ(deviceState.badge, 0);
  // Also guards the next line, which needs at least one event. Reading the last event shows that
  // nothing was logged after the start.
  ASSERT_EQ(designEvents("AppStart"), 1);
  EXPECT_EQ(gameAnalytics->events.back().value, 0.0);
}

// The launch picture blocks every touch until it has faded, 100 + 500 ms after the start.
TEST_F(GameStart, TouchesReachNothingWhileTheLaunchPictureFades) {
  App& app = startGame();
  wait(500);
  // Finding the text is enough for `tapText` to return true, so the missing overlay is what shows
  // that the touch was blocked. The tap takes two frames and ends near 533 ms, still before 600.
  ASSERT_TRUE(tapText("Settings"));
  EXPECT_FALSE(app.game->screens().hasOverlay());
  // Brings the clock to about 633 ms, past the end of the fade.
  wait(100);
  // The game holds the picture weakly, so it may be freed already or be removed but still held
  // elsewhere.
  EXPECT_TRUE(game().launchPicture.expired() || game().launchPicture.lock()->isRemoved());
  ASSERT_TRUE(tapText("Settings"));
  EXPECT_TRUE(app.game->screens().hasOverlay());
}

TEST_F(GameStart, TheStartSoundPlaysOnADeviceOnly) {
  startGame();
  // The two waits put the checks at 99 and 101 ms, on either side of the 100 ms delay.
  wait(99);
  EXPECT_EQ(playsOf("correct_screen"), 0);
  wait(2);
  EXPECT_EQ(playsOf("correct_screen"), 1);

  DeviceProfile simulator = tallPhone();
  simulator.environment = "simulator";
  // The second start begins with no sounds recorded, so the count must stay at 0 for the
  // simulator.
  startGame(BuildKind::Release, simulator);
  wait(1000);
  EXPECT_EQ(playsOf("correct_screen"), 0);
}

// Test builds mark the screen and count any return in a later second as long enough.
TEST_F(GameStart, TestBuildsShowTheLabelAndCountShortReturns) {
  App& test = startAtMainMenu(BuildKind::Test);
  ASSERT_NE(game().testVersionLabel, nullptr);
  EXPECT_EQ(game().testVersionLabel->text(), "TEST VERSION");
  EXPECT_EQ(game().testVersionLabel->parent(), test.runtime.root());
  EXPECT_DOUBLE_EQ(game().testVersionLabel->alpha(), 0.1);
  EXPECT_EQ(game().testVersionLabel->fillColor(), (platform::Color{1, 0, 0, 1}));
  EXPECT_DOUBLE_EQ(game().testVersionLabel->contentBounds().yMin, 0.0);
  test.runtime.queueSystemEvent({SystemEventType::ApplicationSuspend});
  wait(1'000);
  test.runtime.queueSystemEvent({SystemEventType::ApplicationResume});
  wait(2'100);
  EXPECT_FALSE(test.game->lifecycle().pushItWasSuspended());

  startAtMainMenu(BuildKind::Release);
  EXPECT_EQ(game().testVersionLabel, nullptr);
}

// A return long enough asks for the interstitial on return; the ads module is in place.
TEST_F(GameStart, ALongReturnAsksForTheInterstitialOnReturn) {
  App& app = startAtMainMenu();
  // Counts only calls that show an interstitial, as the recorder keeps other ad calls too. The
  // name hides the fixture's own `shows` inside this test.
  const auto shows = [this] {
    int count = 0;
    for (const auto& call : recordedAds->calls) {
      count += call.what == "show" && call.adType == "interstitial" ? 1 : 0;
    }
    return count;
  };
  app.runtime.queueSystemEvent({SystemEventType::ApplicationSuspend});
  wait(11'000);
  app.runtime.queueSystemEvent({SystemEventType::ApplicationResume});
  wait(100);
  EXPECT_EQ(shows(), 1);
  EXPECT_EQ(deviceState.badge, 0);
}

// On screens that are not tall the bar is stretched by 568 / 480 after every build.
TEST_F(GameStart, TheBarIsStretchedOnShortScreens) {
  startAtMainMenu(BuildKind::Release, shortPhone());
  EXPECT_DOUBLE_EQ(mg().bar->yScale(), 1.1833333333333333);
  // Building again must give the same scale. A stretch applied on top of the last one would come
  // to about 1.40.
  game().main();
  EXPECT_DOUBLE_EQ(mg().bar->yScale(), 1.1833333333333333);
  startAtMainMenu(BuildKind::Release, tallPhone());
  EXPECT_DOUBLE_EQ(mg().bar->yScale(), 1.0);
}

// `main` replaces the main menu and the bar; an open overlay stays for its caller to close.
TEST_F(GameStart, MainRebuildsTheMainMenuAndTheBar) {
  App& app = startAtMainMenu();
  // Weak pointers do not keep the old menu and bar alive, so `expired` below proves that they were
  // freed and not just taken off the screen.
  const std::weak_ptr<MainMenu> oldMenu = mg().main;
  const std::weak_ptr<TopBar> oldBar = mg().bar;
  createSettingsMenu(app.gameContext());
  game().main();
  wait(kFrameMs);
  EXPECT_TRUE(oldMenu.expired());
  // A single child means that the new menu took the old one's place and was not put beside it.
  EXPECT_EQ(mg().numChildren(), 1u);
  EXPECT_TRUE(oldBar.expired());
  EXPECT_EQ(app.layers.tg->numChildren(), 1u);
  EXPECT_TRUE(app.game->screens().hasOverlay());
  EXPECT_FALSE((app.game->screens().find<SettingsMenu>() == nullptr));
  EXPECT_EQ(app.gameState.currentSlideType, SlideType::MainMenu);
}

}  // namespace
}  // namespace glyphtale
