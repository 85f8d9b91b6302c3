/*
 * Drives the runtime by hand, one step at a time, and checks the order of work within a step and
 * what may change while it runs. Touches and system events are queued first and delivered by
 * step(), which also moves the clock on by the given milliseconds. The handlers write to local
 * logs and counters, which the tests compare after each step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/shapes.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale::platform {
namespace {

TEST(RuntimeStep, RunsInputEventsTimersTransitionsThenPollers) {
  Runtime rt({.epochSeconds = 1000});
  std::vector<std::string> log;
  auto plate = rt.root()->insert(Rect::create(100, 100));
  plate->setTouchHandler([&](TouchEvent&) {
    log.push_back("touch");
    return true;
  });
  rt.systemEvents().addListener([&](const SystemEvent&) { log.push_back("event"); });
  rt.addPoller([&](double budget) { log.push_back("poll " + std::to_string(int(budget))); });
  // Started in reverse order of how the step runs them.
  rt.transitions().to(plate, {.time = 0, .x = 5, .onComplete = [&](DisplayObject&) {
                                log.push_back("transition");
                              }});
  rt.timers().after(0, [&] { log.push_back("timer"); });
  // Queued ahead of the touch, yet the touch is delivered first: the order comes from the step,
  // not from the calls.
  rt.queueSystemEvent({.type = SystemEventType::ApplicationResume});
  rt.queueTouch({.phase = TouchPhase::Began, .x = 0, .y = 0});
  EXPECT_TRUE(log.empty());  // nothing happens between steps
  rt.step(16);
  // The poller runs last and is given the length of the step, hence "poll 16".
  EXPECT_EQ(log, (std::vector<std::string>{"touch", "event", "timer", "transition", "poll 16"}));
  EXPECT_DOUBLE_EQ(rt.nowMs(), 16);
  // The epoch plus 16 ms: 1000 + 0.016.
  EXPECT_DOUBLE_EQ(rt.wallSeconds(), 1000.016);
}

TEST(RuntimeStep, WorkQueuedDuringAStepWaitsForTheNext) {
  Runtime rt;
  int touches = 0;
  int events = 0;
  auto plate = rt.root()->insert(Rect::create(100, 100));
  plate->setTouchHandler([&](TouchEvent& e) {
    ++touches;
    // Only a Began queues another touch; the Ended that follows does not, so the chain stops at
    // two.
    if (e.phase == TouchPhase::Began) rt.queueTouch({.phase = TouchPhase::Ended});
    return true;
  });
  rt.systemEvents().addListener([&](const SystemEvent&) {
    // Queues again on the first event only, which leaves exactly one for the second step.
    if (++events == 1) rt.queueSystemEvent({.type = SystemEventType::ApplicationSuspend});
  });
  rt.queueTouch({.phase = TouchPhase::Began});
  rt.queueSystemEvent({});
  rt.step(1);
  // The work queued by the handlers is still waiting; delivering it in the same step would give 2
  // here.
  EXPECT_EQ(touches, 1);
  EXPECT_EQ(events, 1);
  rt.step(1);
  EXPECT_EQ(touches, 2);
  EXPECT_EQ(events, 2);
}

TEST(RuntimeStep, PollersCanBeRemovedEvenFromInsideOne) {
  Runtime rt;
  int a = 0;
  int b = 0;
  // Declared before the first poller, whose lambda holds it by reference and so sees the id
  // assigned further down.
  PollerId idB = 0;
  const PollerId idA = rt.addPoller([&](double) {
    ++a;
    rt.removePoller(idB);
  });
  idB = rt.addPoller([&](double) { ++b; });
  rt.step(1);
  EXPECT_EQ(a, 1);
  // The second poller was registered and still due in this step, but its removal counts at once.
  EXPECT_EQ(b, 0);
  EXPECT_TRUE(rt.removePoller(idA));
  // Removing an id a second time reports false.
  EXPECT_FALSE(rt.removePoller(idA));
  rt.step(1);
  EXPECT_EQ(a, 1);
}

TEST(SystemEventsHub, EveryListenerGetsEachEventUntilRemoved) {
  Runtime rt;
  std::vector<std::string> seen;
  SystemListenerId second = 0;
  rt.systemEvents().addListener([&](const SystemEvent& e) {
    seen.push_back("1:" + std::string(systemEventName(e.type)) + e.url);
  });
  second = rt.systemEvents().addListener([&](const SystemEvent& e) {
    seen.push_back("2:" + std::string(systemEventName(e.type)));
    // The listener removes itself during its own call; the first one must still get the next event
    // in the same step.
    rt.systemEvents().removeListener(second);
  });
  rt.queueSystemEvent({.type = SystemEventType::ApplicationOpen, .url = "app://x?y=1"});
  rt.queueSystemEvent({.type = SystemEventType::ApplicationExit});
  rt.step(1);
  // The first listener appends the url, which is empty for the exit event.
  EXPECT_EQ(seen, (std::vector<std::string>{"1:applicationOpenapp://x?y=1", "2:applicationOpen",
                                            "1:applicationExit"}));
  EXPECT_EQ(systemEventName(SystemEventType::ApplicationStart), "applicationStart");
  EXPECT_EQ(systemEventName(SystemEventType::ApplicationSuspend), "applicationSuspend");
  EXPECT_EQ(systemEventName(SystemEventType::ApplicationResume), "applicationResume");
}

TEST(SharedRandom, ReseedingRepeatsTheSequence) {
  Runtime rt({.seed = 42});
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(rt.randomInt(1, 6));
  for (int v : first) {
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 6);
  }
  rt.seed(42);
  // Reseeding gives the same sequence as passing the seed at construction, as the first 20 values
  // were drawn from the latter.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(rt.randomInt(1, 6), first[i]);
  // Both bounds are included, so equal bounds leave one possible value.
  EXPECT_EQ(rt.randomInt(3, 3), 3);
  // Bounds in the wrong order are accepted and cover the same range, 2 to 5.
  const int swapped = rt.randomInt(5, 2);
  EXPECT_GE(swapped, 2);
  EXPECT_LE(swapped, 5);
  const double u = rt.random01();
  EXPECT_GE(u, 0.0);
  // The upper end is excluded: 0 may come up, 1 may not.
  EXPECT_LT(u, 1.0);
}

}  // namespace
}  // namespace glyphtale::platform
