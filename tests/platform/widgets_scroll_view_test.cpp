/*
 * Drives a ScrollView with queued touches and checks where it stands during a drag, after a
 * release and after scrollTo(). The fixture gives every test a new view whose content is taller
 * than its box. touch() queues one event and steps the runtime by 16 ms, so the speed of a drag
 * comes from the calls and from extra steps between them.
 */
#include <gtest/gtest.h>

#include "platform/widgets/scroll_view.hpp"

namespace glyphtale::platform {
namespace {

class ScrollViewTest : public ::testing::Test {
 protected:
  ScrollViewTest() {
    view = runtime.root()->insert(
        ScrollView::create(runtime, {.left = 0, .top = 100, .width = 320, .height = 300}));
    // The position is the centre: y 500 spreads the filler over 0 to 1000, which leaves 1000 - 300
    // = 700 to scroll.
    auto filler = view->content()->insert(Rect::create(320, 1000));
    filler->setPosition(160, 500);
  }

  void touch(TouchPhase phase, double y) {
    runtime.queueTouch({.phase = phase, .x = 160, .y = y, .id = 1});
    runtime.step(16);
  }

  Runtime runtime;
  std::shared_ptr<ScrollView> view;
};

TEST_F(ScrollViewTest, FollowsTheFingerAndStaysWithinItsContent) {
  EXPECT_EQ(view->maxScroll(), 700);
  touch(TouchPhase::Began, 350);
  touch(TouchPhase::Moved, 300);
  EXPECT_EQ(view->scrollY(), 50);
  EXPECT_EQ(view->content()->y(), -50);
  // The finger is now 50 below its start, so 350 - 400 = -50 is held to 0.
  touch(TouchPhase::Moved, 400);
  EXPECT_EQ(view->scrollY(), 0);  // not above the top
  // A slow release: no glide.
  runtime.step(500);
  touch(TouchPhase::Ended, 400);
  runtime.step(500);
  EXPECT_EQ(view->scrollY(), 0);
  view->scrollTo(5000);
  EXPECT_EQ(view->scrollY(), 700);
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndComesToRest) {
  touch(TouchPhase::Began, 380);
  // Four moves and the release add up to 380 - 280 = 100, all of it dragged before the glide.
  for (double y = 360; y >= 300; y -= 20) touch(TouchPhase::Moved, y);
  touch(TouchPhase::Ended, 280);
  const double released = view->scrollY();
  EXPECT_EQ(released, 100);
  runtime.step(16);
  runtime.step(16);
  EXPECT_GT(view->scrollY(), released);
  for (int i = 0; i < 300; ++i) runtime.step(16);
  const double rest = view->scrollY();
  EXPECT_LE(rest, 700);
  runtime.step(16);
  EXPECT_EQ(view->scrollY(), rest);
}

TEST_F(ScrollViewTest, ANewTouchStopsTheGlide) {
  touch(TouchPhase::Began, 380);
  touch(TouchPhase::Moved, 340);
  touch(TouchPhase::Ended, 300);
  runtime.step(16);
  touch(TouchPhase::Began, 300);
  const double held = view->scrollY();
  runtime.step(100);
  EXPECT_EQ(view->scrollY(), held);
}

TEST_F(ScrollViewTest, RowsOutsideItsBoxTakeNoTouches) {
  bool touched = false;
  auto row = view->content()->insert(Rect::create(320, 40));
  row->setPosition(160, 500);  // below the box until scrolled
  row->setTouchHandler([&](TouchEvent&) { return touched = true; });
  // The row's centre shows at 600, past the box's bottom edge at 400; scrollTo(400) later brings
  // it to 200.
  touch(TouchPhase::Began, 100 + 500);
  touch(TouchPhase::Ended, 100 + 500);
  EXPECT_FALSE(touched);
  view->scrollTo(400);
  touch(TouchPhase::Began, 100 + 100);
  EXPECT_TRUE(touched);
}

}  // namespace
}  // namespace glyphtale::platform
