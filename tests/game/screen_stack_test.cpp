/*
 * Checks that a screen stack answers queries at once while the display groups change later, when
 * the runtime steps. The tests queue changes with replace, push and pop, let them apply through
 * runtime.step(0), which adds no time, and then look at parents and child counts in the two groups
 * the stack was built on. Screens write their exits to one log shared through the fixture, so a
 * missing or doubled exit shows up too.
 */
#include "game/screens/screen_stack.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace glyphtale {
namespace {

// A screen that notes when it leaves the stack.
class NotedScreen : public Screen {
 public:
  NotedScreen(platform::Runtime& runtime, std::vector<std::string>& log, std::string name)
      : Screen(runtime), log_(log), name_(std::move(name)) {}
  void onExit() override { log_.push_back(name_ + " exits"); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

class ScreenStackTest : public ::testing::Test {
 protected:
  std::shared_ptr<NotedScreen> screen(const std::string& name) {
    return std::make_shared<NotedScreen>(runtime, log, name);
  }

  platform::Runtime runtime{{.epochSeconds = 1'700'000'000.0}};
  std::shared_ptr<platform::Group> base = runtime.root()->insert(platform::Group::create());
  std::shared_ptr<platform::Group> over = runtime.root()->insert(platform::Group::create());
  std::vector<std::string> log;
  // Declared last because it is built from the members above. It is also destroyed first, while
  // the log that its screens refer to still exists.
  ScreenStack stack{runtime, base, over};
};

TEST_F(ScreenStackTest, ChangesReportAtOnceButTakeEffectAfterTheStep) {
  const auto menu = screen("menu");
  stack.replace(menu);
  const auto settings = screen("settings");
  stack.push(settings);
  EXPECT_EQ(stack.base(), menu);
  EXPECT_EQ(stack.top(), settings);
  // Both screens have this type, so the result shows that the overlay is found ahead of the base
  // screen.
  EXPECT_EQ(stack.find<NotedScreen>(), settings);
  EXPECT_EQ(base->numChildren(), 0u);
  EXPECT_EQ(over->numChildren(), 0u);

  runtime.step(0);
  EXPECT_EQ(menu->parent(), base);
  EXPECT_EQ(settings->parent(), over);
}

TEST_F(ScreenStackTest, AReplacedScreenEndsItsOwnWorkAndGoesUnlessItsEntranceKeepsIt) {
  const auto first = screen("first");
  stack.replace(first);
  runtime.step(0);
  int fired = 0;
  // Due at 100, so the later step of 200 would raise the count if the timer outlived its screen's
  // time on the stack.
  first->timers().after(100.0, [&fired] { ++fired; });

  const auto second = screen("second");
  std::shared_ptr<Screen> leavingSeen;
  stack.replace(
      second, [&](const std::shared_ptr<Screen>& leaving, const std::shared_ptr<Screen>& entering) {
        leavingSeen = leaving;
        EXPECT_EQ(entering, second);
      });
  runtime.step(0);
  EXPECT_EQ(leavingSeen, first);
  EXPECT_EQ(log, std::vector<std::string>{"first exits"});
  // The entrance did not remove it: it is still sliding out, over the new one's place.
  EXPECT_EQ(first->parent(), base);
  EXPECT_EQ(base->numChildren(), 2u);
  runtime.step(200);
  EXPECT_EQ(fired, 0);

  // No entrance callback is given here, so the screen that leaves is removed in the same step.
  stack.replace(screen("third"));
  runtime.step(0);
  EXPECT_TRUE(second->isRemoved());
}

TEST_F(ScreenStackTest, PopTakesOnlyAnOpenOverlayEvenWithinTheStepItWasPushed) {
  const auto menu = screen("menu");
  stack.replace(menu);
  const auto shown = screen("shown");
  stack.push(shown);
  stack.pop(*shown);
  EXPECT_FALSE(stack.hasOverlay());
  // Not on the stack: nothing happens.
  stack.pop(*menu);
  stack.pop(*screen("stranger"));
  runtime.step(0);
  EXPECT_TRUE(shown->isRemoved());
  EXPECT_EQ(log, std::vector<std::string>{"shown exits"});
  EXPECT_EQ(menu->parent(), base);
  EXPECT_EQ(over->numChildren(), 0u);
}

TEST_F(ScreenStackTest, ChangesAskedWhileChangesApplyWaitForTheNextStep) {
  const auto first = screen("first");
  const auto second = screen("second");
  // The callback runs while the first step applies the replace. Its push shows in top() straight
  // away, but the screen gets its parent in the second step.
  stack.replace(first, [&](const std::shared_ptr<Screen>&, const std::shared_ptr<Screen>&) {
    stack.push(second);
  });
  runtime.step(0);
  EXPECT_EQ(second->parent(), nullptr);
  EXPECT_EQ(stack.top(), second);
  runtime.step(0);
  EXPECT_EQ(second->parent(), over);
}

}  // namespace
}  // namespace glyphtale
