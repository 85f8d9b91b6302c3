/*
 * Checks the busy overlay, the status toast and the debug alert by moving simulated time forward
 * and sending touches. The overlay tests follow one group through show, fade-in, hiding and
 * removal, and look at isHiding to tell the fade-out from the end. The toast tests follow the
 * object returned by status() in the same way. The two differ on touches: the overlay keeps them
 * from what lies below, while the toast goes away and lets them through.
 */
#include "foundation/loader.hpp"

#include <gtest/gtest.h>

#include "foundation/debug_alert.hpp"
#include "foundation/status_toast.hpp"
#include "foundation/ui_fixture.hpp"

namespace glyphtale {
namespace {

using platform::TouchPhase;

class BusyOverlay : public test_support::UiFixture {
 protected:
  void SetUp() override { start(); }
  Loader& loader() { return *app->loader; }
};

TEST_F(BusyOverlay, ShowsASpinnerAndATextAboveEverythingAndFadesIn) {
  loader().show();
  ASSERT_TRUE(loader().group);
  EXPECT_EQ(app->runtime.root()->children().back(), loader().group);
  EXPECT_EQ(loader().txt->text(), " " + app->lang.get("loading") + " ");
  EXPECT_EQ(loader().txt->fontSize(), 22);
  EXPECT_EQ(loader().txtShadow->y(), loader().txt->y() + 2);
  EXPECT_EQ(loader().group->alpha(), 0.0);
  step(100);
  EXPECT_EQ(loader().group->alpha(), 1.0);
  step(60'000);
  // The spinner has made 40 full turns of 360 degrees by now.
  EXPECT_DOUBLE_EQ(loader().graphic->rotation(), 14'400);

  // Shown while the first overlay is still up, so the text pointer left from that one has to be
  // cleared as well.
  loader().show({.showText = false, .noAutoHide = true});
  EXPECT_FALSE(loader().txt);
}

// The first overlay is due at 20,000 ms and the second, shown at 10,000, at 30,000. A timer that
// hid whatever is current would take the second one away 10,000 ms early. The last 100 ms are the
// fade-out, after which group is empty.
TEST_F(BusyOverlay, EachOverlayIsHiddenOnlyByItsOwnTimer) {
  loader().show();
  const auto first = loader().group;
  step(10'000);
  loader().show();
  const auto second = loader().group;
  EXPECT_TRUE(first->isRemoved());
  step(10'000);  // the first overlay's time is up
  EXPECT_EQ(loader().group, second);
  EXPECT_FALSE(loader().isHiding);
  step(10'000);
  EXPECT_TRUE(loader().isHiding);
  step(100);
  EXPECT_FALSE(loader().group);
  EXPECT_TRUE(second->isRemoved());
}

// The new overlay arrives halfway through the 100 ms fade-out. Stepping 200 ms goes well past the
// moment the old fade would have ended, so a leftover completion that cleared the current group
// would show up here. Turning the automatic hide off keeps that timer out of the picture.
TEST_F(BusyOverlay, AShowDuringTheHideFadeStays) {
  loader().show();
  step(100);
  loader().hide();
  step(50);
  loader().show({.noAutoHide = true});
  EXPECT_FALSE(loader().isHiding);
  step(200);
  ASSERT_TRUE(loader().group);
  EXPECT_EQ(loader().group->alpha(), 1.0);
}

TEST_F(BusyOverlay, BlocksTouchesFromItsFirstFrame) {
  int below = 0;
  auto under = app->runtime.root()->insertAt(0, platform::Rect::create(320, 568));
  under->setPosition(160, 284);
  under->setTouchHandler([&](platform::TouchEvent&) { return ++below > 0; });
  loader().show();
  tap(160, 100);  // the fade has not begun when the touch arrives
  EXPECT_EQ(below, 0);
}

// The second value is what the callback should see in isHiding: true when the overlay started to
// hide before calling it.
struct TapCase {
  bool hideOnTouch;
  bool hidesFirst;
};

class OverlayTap : public BusyOverlay, public ::testing::WithParamInterface<TapCase> {};

TEST_P(OverlayTap, RunsTheCallbackAfterHidingWhenAsked) {
  loader().hide();  // nothing is up: nothing happens
  EXPECT_FALSE(loader().isHiding);
  int below = 0;
  auto under = app->runtime.root()->insertAt(0, platform::Rect::create(320, 568));
  under->setPosition(160, 284);
  under->setTouchHandler([&](platform::TouchEvent&) { return ++below > 0; });

  bool wasHiding = false;
  int taps = 0;
  loader().show({.onTouch =
                     [&] {
                       ++taps;
                       // Read inside the callback, because after the tap it could no longer be
                       // told whether hiding began before or after the call.
                       wasHiding = loader().isHiding;
                     },
                 .hideOnTouch = GetParam().hideOnTouch});
  step(100);
  tap(160, 100);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(wasHiding, GetParam().hidesFirst);
  // The tap must not reach the rectangle in either mode, even when it makes the overlay go away.
  EXPECT_EQ(below, 0);
  // One fade-out later the group is gone if the tap hid it. Otherwise it is still up.
  step(100);
  EXPECT_EQ(loader().group == nullptr, GetParam().hideOnTouch);
}

INSTANTIATE_TEST_SUITE_P(Modes, OverlayTap,
                         ::testing::Values(TapCase{true, true}, TapCase{false, false}));

TEST_F(BusyOverlay, OnAnIpadTheTextIsSmall) {
  // Runs start() again with iPad metrics, so the loader has to be fetched from the app after this
  // call. The size is 10 there and 22 on the phone.
  start(BuildKind::Release, ipad());
  loader().show();
  EXPECT_EQ(loader().txt->fontSize(), 10);
}

class StatusToastTest : public test_support::UiFixture {
 protected:
  void SetUp() override { start(); }
  std::shared_ptr<platform::DisplayObject> shown() const { return app->statusToast->status(); }
};

TEST_F(StatusToastTest, FadesInStaysAndFadesOut) {
  // An empty text is refused: the call returns false and no toast is made.
  EXPECT_FALSE(app->statusToast->showStatus(""));
  EXPECT_FALSE(shown());
  EXPECT_TRUE(app->statusToast->showStatus("Posted", 100, 200, 1000));
  const auto toast = shown();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->x(), 100);
  EXPECT_EQ(toast->alpha(), 0.0);
  // The 1,000 passed above covers only the time at full opacity. With 500 ms of fading on each
  // side, the toast is gone at 2,000 ms.
  step(500);
  EXPECT_EQ(toast->alpha(), 1.0);
  step(1000);
  EXPECT_EQ(toast->alpha(), 1.0);
  step(500);
  EXPECT_TRUE(toast->isRemoved());
}

TEST_F(StatusToastTest, ANewToastReplacesTheOldAtOnce) {
  app->statusToast->showStatus("First");
  const auto first = shown();
  app->statusToast->showStatus("Second");
  // No time has passed since the second call, so the first toast is removed without a fade-out.
  // The second one also shows that the screen's centre is the default position.
  EXPECT_TRUE(first->isRemoved());
  EXPECT_EQ(shown()->x(), app->metrics.cx);
  EXPECT_EQ(shown()->y(), app->metrics.cy);
}

TEST_F(StatusToastTest, ALongTextWrapsOntoBoxedLinesWithinTheWidth) {
  app->statusToast->showStatus(
      "Could not load the video right now, please try again in a little while");
  const auto toast = std::dynamic_pointer_cast<platform::Group>(shown());
  ASSERT_TRUE(toast);
  EXPECT_GT(toast->numChildren(), 1u);
  // The limit is nine tenths of the screen width rounded down, for example 288 on a screen 320
  // wide. It applies to the whole group, boxes included.
  EXPECT_LE(toast->contentBounds().width(), std::floor(0.9 * app->metrics.sw));
}

TEST_F(StatusToastTest, ATouchTakesItAwayAndGoesOn) {
  int below = 0;
  auto under = app->runtime.root()->insert(platform::Rect::create(320, 568));
  under->setPosition(160, 284);
  under->setTouchHandler([&](platform::TouchEvent&) { return ++below > 0; });
  app->statusToast->showStatus("Posted");
  const auto toast = shown();
  step(500);
  // Only the start of a touch is sent, so the toast has to react to the press and not wait for the
  // release. The same touch must still reach the rectangle, which counts it.
  touch(TouchPhase::Began, 160, 284);
  EXPECT_TRUE(toast->isRemoved());
  EXPECT_EQ(below, 1);
}

TEST_F(StatusToastTest, TheDebugAlertHasOneButton) {
  debugAlert(app->alerts, "state: 3");
  ASSERT_NE(app->alerts.shown(), nullptr);
  EXPECT_EQ(app->alerts.shown()->title, "Debug");
  EXPECT_EQ(app->alerts.shown()->message, "state: 3");
  EXPECT_EQ(app->alerts.shown()->buttons, std::vector<std::string>{"OK"});
}

}  // namespace
}  // namespace glyphtale
