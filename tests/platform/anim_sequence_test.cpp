/*
 * Checks runs composed of steps: tweens, waits, calls, sequences and parallels that play on an
 * object as one unit. Time moves only when a test steps the runtime, and what a step leaves over
 * of a frame goes to the step after it. The steps made by note() write their name and the current
 * time to a shared log, so order and timing are compared as strings. The later tests stop runs by
 * tag, through the manager and by removing objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/transition_step.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale::platform {
namespace {

using Step = TransitionStep;
using Log = std::vector<std::string>;

class Composing : public ::testing::Test {
 protected:
  // A call that notes its name and the time it ran at.
  Step note(const std::string& name) {
    // The name is captured by value because the call runs long after note() has returned. The time
    // is cut to whole milliseconds.
    return Step::call([this, name](DisplayObject&) {
      log.push_back(name + "@" + std::to_string(static_cast<int>(rt.nowMs())));
    });
  }

  // Comes first because members are initialised in the order of their declaration, and box is
  // inserted into this runtime's root.
  Runtime rt;
  std::shared_ptr<Rect> box = rt.root()->insert(Rect::create(10, 10));
  Log log;
};

TEST_F(Composing, EachStepBeginsWhereTheOneBeforeItEnds) {
  rt.step(5);  // times count from the run's start
  // Starting at 5, the tween ends at 105 and the wait at 155, the delay is over at 175 and the
  // second tween ends at 275. These are the times in the log.
  auto run = rt.transitions().run(box, Step::sequence({
                                           Step::tween({.time = 100, .x = 100}),
                                           Step::wait(50),
                                           note("waited"),
                                           Step::tween({.time = 100, .delay = 20, .x = 0}),
                                           note("done"),
                                       }));
  rt.step(50);
  EXPECT_DOUBLE_EQ(box->x(), 50);
  rt.step(50);
  EXPECT_DOUBLE_EQ(box->x(), 100);
  rt.step(50);
  EXPECT_EQ(log, (Log{"waited@155"}));
  rt.step(20);  // the delay is over: the tween begins
  EXPECT_DOUBLE_EQ(box->x(), 100);
  rt.step(50);
  EXPECT_DOUBLE_EQ(box->x(), 50);
  EXPECT_TRUE(run.isActive());
  rt.step(50);
  EXPECT_DOUBLE_EQ(box->x(), 0);
  EXPECT_EQ(log, (Log{"waited@155", "done@275"}));
  EXPECT_FALSE(run.isActive());
  EXPECT_EQ(rt.transitions().activeCount(), 0u);
}

// Frame for frame the same as transitions started with the delays at which the steps begin, on
// frames that do not divide the times and a start off the frame grid.
TEST_F(Composing, KeepsTheFramesOfTheSameTransitionsStartedWithDelays) {
  auto twin = rt.root()->insert(Rect::create(10, 10));
  rt.step(7.3);
  constexpr double T = 600.0;
  // Counted from the start of the run, the inner tween begins at 800 + 600 + 257.14 = 1657.14 ms
  // and ends at 1807.14, while the outer one ends at 2000. The 150 frames below cover 2500 ms, so
  // both play to their end.
  rt.transitions().run(
      box, Step::sequence({
               Step::wait(800),
               Step::parallel({
                   Step::tween({.time = 2 * T, .easing = easing::outElastic, .y = 50, .yScale = 2}),
                   Step::sequence({Step::wait(T), Step::wait(3 * T / 7),
                                   Step::tween({.time = T / 4, .x = 30, .alpha = 0.5})}),
               }),
           }));
  rt.transitions().to(
      twin, {.time = 2 * T, .delay = 800, .easing = easing::outElastic, .y = 50, .yScale = 2});
  rt.transitions().to(twin, {.time = T / 4, .delay = 800 + T + 3 * T / 7, .x = 30, .alpha = 0.5});
  for (int frame = 0; frame < 150; ++frame) {
    rt.step(1000.0 / 60);
    // These compare doubles exactly, so even a rounding difference in the moment a step begins
    // would fail here.
    ASSERT_EQ(box->x(), twin->x()) << frame;
    ASSERT_EQ(box->y(), twin->y()) << frame;
    ASSERT_EQ(box->yScale(), twin->yScale()) << frame;
    ASSERT_EQ(box->alpha(), twin->alpha()) << frame;
  }
  EXPECT_EQ(box->x(), 30);
  EXPECT_EQ(rt.transitions().activeCount(), 0u);
}

TEST_F(Composing, AParallelIsDoneWhenItsLongestStepIs) {
  auto other = rt.root()->insert(Rect::create(1, 1));
  // The kind of step does not matter, only its length: this parallel lasts 300 ms because of the
  // tween of other, the one in the next run 250 ms because of its wait.
  auto run = rt.transitions().run(
      box, Step::sequence(
               {Step::parallel({Step::tween({.time = 100, .x = 100}),
                                Step::tween(other, {.time = 300, .x = 300}), Step::wait(200)}),
                note("tweens")}));
  rt.transitions().run(
      box, Step::sequence({Step::parallel({Step::tween({.time = 100, .y = 100}), Step::wait(250)}),
                           note("wait")}));
  for (int i = 0; i < 5; ++i) rt.step(50);
  EXPECT_DOUBLE_EQ(box->x(), 100);
  // Without an easing a tween is linear, so 250 of 300 ms bring it to 250.
  EXPECT_DOUBLE_EQ(other->x(), 250);
  EXPECT_EQ(log, (Log{"wait@250"}));
  EXPECT_TRUE(run.isActive());
  rt.step(50);
  EXPECT_EQ(log, (Log{"wait@250", "tweens@300"}));
  EXPECT_FALSE(run.isActive());
}

// Right after a tween or a call, the next step starts from what it left, in the same frame.
TEST_F(Composing, TheStepAfterATweenStartsFromItsLastFrame) {
  rt.transitions().run(box, Step::sequence({Step::tween({.time = 100, .x = 100}),
                                            Step::tween({.time = 100, .x = 0})}));
  rt.step(60);
  rt.step(60);  // the second is 20 ms in, from 100 (not from the 60 of the frame before)
  // The first tween needed only 40 ms of this frame. The other 20 go to the second, a fifth of its
  // way from 100 to 0.
  EXPECT_DOUBLE_EQ(box->x(), 80);
}

TEST_F(Composing, ZeroLengthStepsTakeNoTime) {
  // Negative and NaN waits count as zero, and an empty sequence or parallel ends at once. All of
  // these pass in the first frame, so the last tween gets the full 25 ms: 40 + 100 * 0.25 = 65.
  rt.transitions().run(box, Step::sequence({
                                Step::wait(0),
                                Step::wait(-5),
                                Step::wait(std::nan("")),
                                Step::sequence({}),
                                Step::parallel({}),
                                Step::tween({.time = 0, .x = 40}),
                                Step::call([this](DisplayObject& o) {
                                  // Reads 40 because a tween of zero length still writes its end
                                  // value before the next step runs.
                                  log.push_back("x=" + std::to_string(static_cast<int>(o.x())));
                                }),
                                Step::tween({.time = 100, .x = 140}),
                            }));
  rt.step(25);
  EXPECT_EQ(log, (Log{"x=40"}));
  EXPECT_DOUBLE_EQ(box->x(), 65);  // a quarter of the way on from 40
}

TEST_F(Composing, CancellingATagStopsTheRestOfItsRuns) {
  auto other = rt.root()->insert(Rect::create(1, 1));
  bool tweenCompleted = false;
  auto tagged = rt.transitions().run(
      box,
      Step::sequence({Step::tween({.time = 100,
                                   .x = 100,
                                   .onComplete = [&](DisplayObject&) { tweenCompleted = true; }}),
                      note("after")}),
      "entry");
  rt.transitions().to(other, {.time = 100, .x = 100, .tag = "entry"});
  rt.transitions().run(box, Step::sequence({Step::wait(100), note("untagged")}));
  rt.transitions().to(box, {.time = 100, .y = 100, .tag = "other"});
  rt.step(50);
  EXPECT_EQ(tagged.tag(), "entry");
  rt.transitions().cancelTagged("");  // no tag names nothing
  rt.transitions().cancelTagged("entry");
  EXPECT_FALSE(tagged.isActive());
  rt.step(50);
  rt.step(50);
  // Both tweens tagged entry were half way when cancelled and stay there: cancelling neither jumps
  // to the end nor calls onComplete. The untagged run and the transition with another tag go on to
  // 100 ms.
  EXPECT_DOUBLE_EQ(box->x(), 50);
  EXPECT_DOUBLE_EQ(other->x(), 50);
  EXPECT_DOUBLE_EQ(box->y(), 100);
  EXPECT_FALSE(tweenCompleted);
  EXPECT_EQ(log, (Log{"untagged@100"}));
}

TEST_F(Composing, TheManagerCancelsItsOwnRunsByTagOrAll) {
  auto& manager = rt.timerTransitionManager();
  manager.run(box, Step::sequence({Step::wait(50), note("managed")}), "word");
  rt.transitions().run(box, Step::sequence({Step::wait(50), note("direct")}), "word");
  manager.run(box, Step::sequence({Step::wait(50), note("other")}));
  // The direct run has the same tag and goes on, as the manager cancels only what was started
  // through it.
  manager.cancelTagged("word");
  rt.step(50);
  EXPECT_EQ(log, (Log{"direct@50", "other@50"}));
  manager.run(box, Step::sequence({Step::wait(50), note("late")}));
  manager.cancelAll();
  rt.step(50);
  // The count is unchanged, so the run noting "late" never got to its call.
  EXPECT_EQ(log.size(), 2u);
}

// A run is its object's: when that goes, nothing after runs. A tween of another object ends
// alone when that one goes, and the next step still begins at its time, from the values then.
TEST_F(Composing, AnObjectGoingMidRun) {
  struct Case {
    const char* what;
    bool runsObject;  // else the other object goes
    bool removed;     // else cancelAll(object)
  };
  for (const Case c :
       {Case{"run's object removed", true, true}, Case{"run's object cancelled", true, false},
        Case{"other object removed", false, true}, Case{"other object cancelled", false, false}}) {
    SCOPED_TRACE(c.what);
    log.clear();
    auto owner = rt.root()->insert(Group::create());
    auto other = rt.root()->insert(Rect::create(1, 1));
    const std::weak_ptr<Group> weakOwner = owner;
    // The runtime is shared by all four cases and its time goes on, so the expected end is counted
    // from here.
    const double start = rt.nowMs();
    // The run belongs to owner although its first tween moves other, which lets the cases end
    // either object while that tween plays.
    auto run = rt.transitions().run(
        owner, Step::sequence({Step::tween(other, {.time = 100, .x = 100}),
                               Step::tween({.time = 100, .x = 100}), note("end")}));
    rt.step(30);
    // The two objects have different types, so one is cast to the common base to give the
    // conditional a single type.
    DisplayObject& goes = c.runsObject ? static_cast<DisplayObject&>(*owner) : *other;
    if (c.removed) {
      goes.removeSelf();
    } else {
      rt.transitions().cancelAll(goes);
    }
    rt.step(20);
    // Set at 50 ms, while the first tween's time is still running. The second tween must pick this
    // value up when it begins at 100 ms.
    owner->setX(10);
    rt.step(50);
    EXPECT_DOUBLE_EQ(other->x(), 30);
    EXPECT_DOUBLE_EQ(owner->x(), 10);
    rt.step(50);
    // Half of the second tween has passed: 10 + (100 - 10) * 0.5 = 55. If the run's object went,
    // that tween never began and x stays at 10.
    EXPECT_DOUBLE_EQ(owner->x(), c.runsObject ? 10 : 55);
    rt.step(50);
    EXPECT_FALSE(run.isActive());
    EXPECT_EQ(log,
              c.runsObject ? Log{} : Log{"end@" + std::to_string(static_cast<int>(start) + 200)});
    // In the first case owner has been removed already, so this also covers removing an object
    // twice.
    owner->removeSelf();
    owner.reset();
    // The tree and the test have both let go of the object, so a run that held on to it would show
    // here.
    EXPECT_TRUE(weakOwner.expired());  // held weakly
  }
}

}  // namespace
}  // namespace glyphtale::platform
