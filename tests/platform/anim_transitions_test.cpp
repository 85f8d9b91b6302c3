/*
 * Checks single transitions, which change an object's properties as the tests step the runtime. A
 * transition waits out its delay, then writes eased values step by step, and at the end sets the
 * exact target and calls onComplete once. Several can run on one object, and none keeps its object
 * alive. A completion callback may itself start a transition or step the runtime, so two tests do
 * this from inside one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale::platform {
namespace {

class Transitioning : public ::testing::Test {
 protected:
  Runtime rt;
  std::shared_ptr<Rect> box = rt.root()->insert(Rect::create(10, 10));
};

TEST_F(Transitioning, ValuesFollowTheEasingAfterTheDelay) {
  box->setPosition(100, 0);
  int completed = 0;
  rt.transitions().to(box, {.time = 400,
                            .delay = 100,
                            .easing = easing::outQuad,
                            .x = 300,
                            .alpha = 0,
                            .onComplete = [&](DisplayObject& o) {
                              ++completed;
                              EXPECT_EQ(&o, box.get());
                            }});
  box->setX(120);  // the start value is taken when the delay is over
  rt.step(100);
  EXPECT_DOUBLE_EQ(box->x(), 120);
  rt.step(100);  // a quarter: outQuad(0.25) = 0.4375
  // 100 of 400 ms have passed since the delay, and the way from 120 to 300 is 180, so x is 120 +
  // 78.75 = 198.75.
  EXPECT_DOUBLE_EQ(box->x(), 120 + 180 * 0.4375);
  EXPECT_DOUBLE_EQ(box->alpha(), 1 - 0.4375);
  rt.step(300);  // past the end: exactly the end values
  EXPECT_DOUBLE_EQ(box->x(), 300);
  EXPECT_DOUBLE_EQ(box->alpha(), 0);
  // One more step after the end, so that a second call of onComplete would show in the count.
  rt.step(100);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(rt.transitions().activeCount(), 0u);
}

TEST_F(Transitioning, FromSetsTheStartAtOnceAndReturns) {
  box->setScale(1, 1);
  // Here the given values are the start, and the scale of 1 that the object has now becomes the
  // end.
  rt.transitions().from(box, {.time = 200, .delay = 50, .xScale = 0.2, .yScale = 0.01});
  EXPECT_DOUBLE_EQ(box->xScale(), 0.2);
  rt.step(25);  // still waiting: held at the given values
  EXPECT_DOUBLE_EQ(box->xScale(), 0.2);
  rt.step(25);
  EXPECT_DOUBLE_EQ(box->yScale(), 0.01);
  rt.step(100);
  // Half of the 200 ms: 0.2 + 0.8 * 0.5 = 0.6.
  EXPECT_DOUBLE_EQ(box->xScale(), 0.6);
  rt.step(100);
  EXPECT_DOUBLE_EQ(box->xScale(), 1);
  EXPECT_DOUBLE_EQ(box->yScale(), 1);
}

TEST_F(Transitioning, CancelStopsOneOrAllOfAnObject) {
  bool completed = false;
  auto h = rt.transitions().to(
      box, {.time = 100, .x = 100, .onComplete = [&](DisplayObject&) { completed = true; }});
  rt.transitions().to(box, {.time = 100, .rotation = 90});
  auto other = rt.root()->insert(Rect::create(1, 1));
  rt.transitions().to(other, {.time = 100, .y = 100});
  rt.step(50);
  h.cancel();
  // A second cancel of the same handle does nothing.
  h.cancel();
  rt.step(10);
  EXPECT_DOUBLE_EQ(box->x(), 50);
  // Cancelling through the handle stops only its own transition. The rotation goes on: 60 of 100
  // ms towards 90 is 54.
  EXPECT_DOUBLE_EQ(box->rotation(), 54);
  rt.transitions().cancelAll(*box);
  rt.step(100);
  EXPECT_DOUBLE_EQ(box->rotation(), 54);
  EXPECT_DOUBLE_EQ(other->y(), 100);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(h.isActive());
}

TEST_F(Transitioning, RemovedObjectEndsItsTransitionsAndIsFreed) {
  auto g = rt.root()->insert(Group::create());
  auto inner = g->insert(Rect::create(1, 1));
  bool completed = false;
  auto h = rt.transitions().to(
      inner, {.time = 100, .x = 100, .onComplete = [&](DisplayObject&) { completed = true; }});
  std::weak_ptr<Rect> weak = inner;
  // From here the group holds the only strong reference the test knows of, so weak tells whether
  // the transition has one too.
  inner.reset();
  rt.step(50);
  g->removeSelf();  // the parent goes, and the child with it
  rt.step(10);
  // Removing the group is enough to end the child's transition, although the child itself was
  // never taken out of the group.
  EXPECT_FALSE(h.isActive());
  g.reset();
  EXPECT_TRUE(weak.expired());
  rt.step(100);
  EXPECT_FALSE(completed);
}

TEST_F(Transitioning, OverlappingTransitionsBothRunAndTheLaterWritesLast) {
  rt.transitions().to(box, {.time = 100, .x = 100});
  rt.transitions().to(box, {.time = 200, .x = -100});
  rt.step(50);
  // The first writes 50, then the second writes -100 * 50 / 200 = -25, and the one started later
  // has the last word.
  EXPECT_DOUBLE_EQ(box->x(), -25);
  rt.step(50);  // the first ends at 100, the second still writes after it
  EXPECT_DOUBLE_EQ(box->x(), -50);
  rt.step(100);
  EXPECT_DOUBLE_EQ(box->x(), -100);
}

TEST_F(Transitioning, OnCompleteMayChainAndTheChainStartsNextStep) {
  int laps = 0;
  // The copies stored in the transitions refer back to this variable and to laps, so both must
  // live until the last lap is over.
  std::function<void(DisplayObject&)> pulse = [&](DisplayObject& o) {
    if (++laps < 3) {
      // The callback gets a plain reference while to() is given a shared pointer, so the object
      // has to supply its own.
      rt.transitions().to(o.shared_from_this(),
                          {.time = 100, .xScale = o.xScale() < 1 ? 1.0 : 0.8, .onComplete = pulse});
    }
  };
  rt.transitions().to(box, {.time = 100, .xScale = 0.8, .onComplete = pulse});
  rt.step(100);
  EXPECT_EQ(laps, 1);
  // The transition started in the callback gets no time from the step that ended the one before,
  // so the scale has not moved yet.
  EXPECT_DOUBLE_EQ(box->xScale(), 0.8);
  rt.step(50);
  EXPECT_DOUBLE_EQ(box->xScale(), 0.9);
  rt.step(50);
  EXPECT_EQ(laps, 2);
  rt.step(100);
  EXPECT_EQ(laps, 3);
  // The laps went to 0.8, back to 1 and to 0.8 again; the third call starts nothing more.
  EXPECT_DOUBLE_EQ(box->xScale(), 0.8);
  EXPECT_EQ(rt.transitions().activeCount(), 0u);
}

TEST_F(Transitioning, OnCompleteMayStepTheRuntime) {
  auto other = rt.root()->insert(Rect::create(10, 10));
  int completed = 0;
  rt.transitions().to(box, {.time = 10, .x = 5, .onComplete = [&](DisplayObject&) {
                              ++completed;
                              // This runs while the outer step is still under way. The inner step
                              // must not find the ended transition again, or the callback would be
                              // called once more.
                              rt.step(40);  // the others move on in this inner step
                            }});
  rt.transitions().to(other, {.time = 100, .x = 100});
  rt.transitions().to(other, {.time = 100, .y = 100});
  rt.step(10);
  EXPECT_EQ(completed, 1);
  // The 10 ms of the outer step and the 40 of the inner one add up to 50. An outer step going on
  // with its own earlier time would set the value back to 10.
  EXPECT_DOUBLE_EQ(other->x(), 50);
  EXPECT_DOUBLE_EQ(other->y(), 50);
  rt.step(50);
  EXPECT_DOUBLE_EQ(other->x(), 100);
  EXPECT_DOUBLE_EQ(other->y(), 100);
  EXPECT_EQ(rt.transitions().activeCount(), 0u);
}

TEST_F(Transitioning, SizeOfAGroupIsAnimatedThroughItsScale) {
  auto g = rt.root()->insert(Group::create());
  g->insert(Rect::create(200, 50));
  box->setWidth(10);
  // The group is 200 wide through its content, so a width of 100 means a scale of 0.5, with 0.75
  // half way.
  rt.transitions().to(g, {.time = 100, .width = 100});
  rt.transitions().to(box, {.time = 100, .width = 30, .height = 20});
  rt.step(50);
  EXPECT_DOUBLE_EQ(g->xScale(), 0.75);
  EXPECT_DOUBLE_EQ(box->width(), 20);
  rt.step(50);
  EXPECT_DOUBLE_EQ(g->xScale(), 0.5);
  EXPECT_DOUBLE_EQ(g->contentBounds().width(), 100);
  EXPECT_DOUBLE_EQ(box->width(), 30);
  EXPECT_DOUBLE_EQ(box->height(), 20);
  // A rectangle has a size of its own: the width itself was animated and the scale left alone.
  EXPECT_DOUBLE_EQ(box->xScale(), 1);
}

}  // namespace
}  // namespace glyphtale::platform
