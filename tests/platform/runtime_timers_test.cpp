#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/shapes.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale::platform {
namespace {

class Timing : public ::testing::Test {
 protected:
  Runtime rt{{.epochSeconds = 0}};
  std::vector<std::string> log;
  TimerCallback note(std::string what) {
    return [this, what](const TimerEvent& e) { log.push_back(what + std::to_string(e.count)); };
  }
};

TEST_F(Timing, FireInDueOrderAndRepeatsCatchUp) {
  rt.timers().after(30, note("c"));
  rt.timers().after(10, note("a"));
  rt.timers().after(20, note("b"), {.iterations = 3});
  rt.timers().after(20, note("b'"));  // same time: the earlier timer first
  rt.step(45);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "b'1", "c1", "b2"}));
  log.clear();
  rt.step(100);
  EXPECT_EQ(log, (std::vector<std::string>{"b3"}));
  EXPECT_EQ(rt.timers().activeCount(), 0u);
}

TEST_F(Timing, RepeatsForeverUntilCancelled) {
  auto h = rt.timers().after(10, note("r"), {.iterations = 0});
  rt.step(35);
  EXPECT_EQ(log.size(), 3u);
  h.cancel();
  h.cancel();  // twice is fine
  rt.step(100);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_FALSE(h.isActive());
}

TEST_F(Timing, ALongAbsenceRunsABoundedCatchUp) {
  int frames = 0;
  int lastCount = 0;
  rt.timers().after(16,
                    [&](const TimerEvent& e) {
                      ++frames;
                      lastCount = e.count;
                    },
                    {.iterations = 0});
  int ends = 0;
  rt.timers().after(16, [&] { ++ends; }, {.iterations = 1000});
  rt.step(60.0 * 60.0 * 1000.0);  // an hour away arrives in one step
  EXPECT_EQ(frames, 64);
  EXPECT_EQ(lastCount, 3600 * 1000 / 16);  // the periods missed still count
  EXPECT_EQ(ends, 1);                      // its runs ran out while away: only the last one calls
  EXPECT_EQ(rt.timers().activeCount(), 1u);
  frames = 0;
  rt.step(16);
  EXPECT_EQ(frames, 1);  // and it goes on at its pace
}

TEST_F(Timing, ZeroDelayStartedByATimerFiresNextStep) {
  rt.timers().after(0, [&] {
    log.push_back("outer");
    rt.timers().after(0, [&] { log.push_back("inner"); });
  });
  // A zero period repeat also fires once per step, not in a loop.
  rt.timers().after(0, note("z"), {.iterations = 0});
  rt.step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "z1"}));
  rt.step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "z1", "z2", "inner"}));
}

TEST_F(Timing, CancelInsideCallbacks) {
  TimerHandle later;
  rt.timers().after(10,
                    [&](const TimerEvent& e) {
                      log.push_back("first");
                      later.cancel();  // due in this same step, must not fire
                      e.timer.cancel();
                    },
                    {.iterations = 0});
  later = rt.timers().after(20, note("later"));
  rt.step(50);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST_F(Timing, PauseKeepsTheTimeLeft) {
  auto h = rt.timers().after(100, note("p"));
  rt.step(40);
  h.pause();
  EXPECT_TRUE(h.isPaused());
  rt.step(500);
  EXPECT_TRUE(log.empty());
  h.resume();
  rt.step(59);
  EXPECT_TRUE(log.empty());
  rt.step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"p1"}));
  // On a finished timer the handle does nothing.
  h.pause();
  h.resume();
  h.cancel();
  EXPECT_FALSE(h.isActive());
  EXPECT_FALSE(h.isPaused());
}

TEST_F(Timing, TimerOfARemovedOwnerDoesNothingAndLetsGo) {
  auto owner = rt.root()->insert(Rect::create(1, 1));
  auto h = rt.timers().after(10, note("owned"), {.owner = owner});
  std::weak_ptr<Rect> weak = owner;
  owner->removeSelf();
  owner.reset();
  EXPECT_TRUE(weak.expired());  // the timer kept nothing alive
  rt.step(20);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(h.isActive());
  // An owner that is still in the tree lets the timer fire.
  auto alive = rt.root()->insert(Rect::create(1, 1));
  rt.timers().after(10, note("alive"), {.owner = alive});
  rt.step(10);
  EXPECT_EQ(log, (std::vector<std::string>{"alive1"}));
}

TEST_F(Timing, ManagerCancelsOnlyWhatItStarted) {
  auto& manager = rt.timerTransitionManager();
  manager.after(10, note("managed"));
  manager.after(10, note("popper"), {.iterations = 0, .name = "hintpopper"});
  rt.timers().after(10, note("plain"));
  auto box = rt.root()->insert(Rect::create(1, 1));
  manager.to(box, {.time = 100, .x = 100});
  rt.transitions().to(box, {.time = 100, .y = 100});
  rt.step(10);
  EXPECT_EQ(log, (std::vector<std::string>{"managed1", "popper1", "plain1"}));
  manager.cancelNamed("hintpopper");
  rt.step(10);
  EXPECT_EQ(log.size(), 3u);
  manager.after(10, note("late"));
  rt.timers().after(10, note("plain"));
  manager.cancelAll();
  rt.step(100);
  EXPECT_EQ(log.back(), "plain1");
  EXPECT_EQ(log.size(), 4u);
  EXPECT_DOUBLE_EQ(box->x(), 20);   // stopped where it was
  EXPECT_DOUBLE_EQ(box->y(), 100);  // the plain transition ran on
}

}  // namespace
}  // namespace glyphtale::platform
