/*
 * Tests the small visual effects: pops, fades, spark bursts and the count badge. Each test starts
 * a fresh app, puts objects on its root and steps the clock by milliseconds, checking values
 * before, during and after an animation. Delays run on the app's timer manager, so cancelling its
 * timers also drops waiting pops.
 */
#include "foundation/effects.hpp"

#include <gtest/gtest.h>

#include "foundation/ui_fixture.hpp"
#include "platform/display/shapes.hpp"

namespace glyphtale {
namespace {

class Effects : public test_support::UiFixture {
 protected:
  void SetUp() override { start(); }

  std::shared_ptr<platform::Rect> placeRect() {
    auto rect = app->runtime.root()->insert(platform::Rect::create(40, 40));
    rect->setPosition(100, 100);
    return rect;
  }
};

TEST_F(Effects, APopGrowsTheObjectOutOfItsCentre) {
  auto group = app->runtime.root()->insert(platform::Group::create());
  // Centred at 20, 20, the square fills 0 to 40, so the group's centre lies at 20, 20 as well.
  group->insert(platform::Rect::create(40, 40))->setPosition(20, 20);
  popEffect(app->ui, group);
  EXPECT_EQ(group->xScale(), 0.2);
  EXPECT_EQ(group->x(), 20);  // anchored at its centre without moving
  step(800);
  EXPECT_EQ(group->xScale(), 1.0);
  EXPECT_EQ(group->yScale(), 1.0);
}

TEST_F(Effects, ADelayedPopWaitsAndIsDroppedWithTheManagersTimers) {
  auto waiting = placeRect();
  auto cancelled = placeRect();
  auto removed = placeRect();
  popEffect(app->ui, waiting, 300);
  step(100);
  app->runtime.timerTransitionManager().cancelAll();
  // Despite its name this object is popped after the cancel, so its timer survives and fires 300
  // ms later. The one called waiting lost its timer.
  popEffect(app->ui, cancelled, 300);
  popEffect(app->ui, removed, 300);
  removed->removeSelf();
  EXPECT_EQ(cancelled->xScale(), 1.0);
  step(200);
  EXPECT_EQ(waiting->xScale(), 1.0);  // its timer went with the cancel
  step(100);
  EXPECT_EQ(cancelled->xScale(), 0.2);
  // An object removed during the delay is left as it was when the timer comes due.
  EXPECT_EQ(removed->xScale(), 1.0);
  popEffect(app->ui, nullptr, 100);  // nothing to pop: nothing happens
  step(200);
}

TEST_F(Effects, AnimateAlphaStartsAtOnceAndEndsOnTime) {
  auto rect = placeRect();
  animateAlpha(app->ui, rect, {.time = 400, .target = 0.5, .start = 0.1});
  EXPECT_DOUBLE_EQ(rect->alpha(), 0.1);
  step(200);
  // Halfway through 400 ms the value is halfway from 0.1 to 0.5.
  EXPECT_NEAR(rect->alpha(), 0.3, 1e-9);  // linear
  step(200);
  EXPECT_DOUBLE_EQ(rect->alpha(), 0.5);
}

TEST_F(Effects, ASparkPopRemovesItselfWithItsLastSpark) {
  for (const int amount : {1, 20}) {
    auto burst = app->runtime.root()->insert(
        createSparkePop(app->ui, {.amount = amount, .time = 200, .x = 50, .y = 60}));
    EXPECT_EQ(burst->numChildren(), static_cast<std::size_t>(amount));
    EXPECT_EQ(burst->x(), 50);
    for (const auto& spark : burst->children()) {
      EXPECT_GE(spark->xScale(), 0.5);
      EXPECT_LE(spark->xScale(), 0.9);
    }
    // The burst outlasts its time of 200 ms, yet has to be gone by 416 ms, with one spark as with
    // twenty.
    step(200);
    EXPECT_FALSE(burst->isRemoved());
    step(216);
    EXPECT_TRUE(burst->isRemoved());
  }
}

TEST_F(Effects, AnEmptySparkPopRemovesItselfOnceItIsUp) {
  auto burst = app->runtime.root()->insert(createSparkePop(app->ui, {.amount = 0}));
  EXPECT_FALSE(burst->isRemoved());
  // Removal waits for the next step, so the caller can still insert the empty burst first.
  step();
  EXPECT_TRUE(burst->isRemoved());
}

TEST_F(Effects, APingCircleShowsItsCount) {
  EXPECT_EQ(createPingCirlce(app->ui)->txt->text(), "1");
  auto badge = createPingCirlce(app->ui, 12);
  EXPECT_EQ(badge->txt->text(), "12");
  EXPECT_EQ(badge->img->width(), 22);
}

}  // namespace
}  // namespace glyphtale
