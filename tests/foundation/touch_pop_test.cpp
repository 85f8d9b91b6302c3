#include "foundation/touch_pop.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "foundation/ui_fixture.hpp"
#include "platform/display/shapes.hpp"

namespace glyphtale {
namespace {

using platform::TouchPhase;

constexpr double kGone = -1.0;  // the button has been freed

enum class Where { On, Off };

struct Step {
  TouchPhase phase;
  Where where;
  double yAfter;
};

struct PressCase {
  const char* name;
  std::vector<Step> steps;
  // 'd' and 'u': the look held and let go; '!': the action.
  std::string effects;
  bool oneShot = false;
  bool holdsOnMove = false;
  bool removedByAction = false;
  int beginsBelow = 0;  // touches that began while nothing was there to take them
};

void PrintTo(const PressCase& c, std::ostream* out) {
  *out << c.name;
}

// A 100 by 50 button at (160, 300) over a plate that counts the touches the button lets through.
class TouchPopTest : public test_support::UiFixture {
 protected:
  void SetUp() override {
    start();
    auto below = app->runtime.root()->insert(platform::Rect::create(320, 568));
    below->setPosition(160, 284);
    below->setTouchHandler([this](platform::TouchEvent& event) {
      beginsBelow += event.phase == TouchPhase::Began;
      return true;
    });
    auto button = app->runtime.root()->insert(platform::Rect::create(100, 50));
    button->setPosition(160, 300);
    weakButton = button;
  }

  void install(TouchPopSettings settings) {
    weakButton.lock()->setTouchHandler(
        [this, settings](platform::TouchEvent& event) { return touchPop(event, state, settings); });
  }

  double buttonY() const {
    const auto button = weakButton.lock();
    return button ? button->y() : kGone;
  }

  std::weak_ptr<platform::Rect> weakButton;
  PressState state;
  std::string effects;
  int beginsBelow = 0;
};

class PressTable : public TouchPopTest, public ::testing::WithParamInterface<PressCase> {};

// The button sinks by 4 from where it stood at its first touch.
TEST_P(PressTable, SinksWhileHeldAndActsOnAReleaseOnTheButton) {
  const PressCase& c = GetParam();
  install({.offset = 4.0,
           .oneShot = c.oneShot,
           .holdsOnMove = c.holdsOnMove,
           .alongside = [this](bool held) { effects += held ? 'd' : 'u'; },
           .func =
               [this, &c] {
                 // The button is back before the action runs.
                 EXPECT_EQ(buttonY(), 300);
                 effects += '!';
                 if (c.removedByAction) weakButton.lock()->removeSelf();
               }});
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    touch(step.phase, 160, step.where == Where::On ? 310 : 500);
    EXPECT_EQ(buttonY(), step.yAfter) << "after step " << i;
  }
  EXPECT_EQ(effects, c.effects);
  EXPECT_EQ(beginsBelow, c.beginsBelow);
}

constexpr auto B = TouchPhase::Began;
constexpr auto M = TouchPhase::Moved;
constexpr auto E = TouchPhase::Ended;
constexpr auto C = TouchPhase::Cancelled;
constexpr auto On = Where::On;
constexpr auto Off = Where::Off;

INSTANTIATE_TEST_SUITE_P(
    Touches, PressTable,
    ::testing::Values(
        PressCase{.name = "Began", .steps = {{B, On, 304}}, .effects = "d"},
        // A move that stays on the button lets it up; the release still counts.
        PressCase{.name = "MovedOnIt",
                  .steps = {{B, On, 304}, {M, On, 300}, {E, On, 300}},
                  .effects = "duu!"},
        PressCase{.name = "HeldOnMove",
                  .steps = {{B, On, 304}, {M, On, 304}, {E, On, 300}},
                  .effects = "du!",
                  .holdsOnMove = true},
        // A move off the button does not reach it: it stays down until the touch is over.
        PressCase{.name = "MovedOff", .steps = {{B, On, 304}, {M, Off, 304}}, .effects = "d"},
        PressCase{.name = "EndedOnIt", .steps = {{B, On, 304}, {E, On, 300}}, .effects = "du!"},
        PressCase{.name = "EndedOffIt",
                  .steps = {{B, On, 304}, {M, Off, 304}, {E, Off, 300}},
                  .effects = "du"},
        PressCase{.name = "Cancelled", .steps = {{B, On, 304}, {C, On, 300}}, .effects = "du"},
        PressCase{.name = "PressedTwice",
                  .steps = {{B, On, 304}, {E, On, 300}, {B, On, 304}, {E, On, 300}},
                  .effects = "du!du!"},
        // A used one-shot button neither sinks nor acts, and still takes the touch.
        PressCase{.name = "OneShotPressedTwice",
                  .steps = {{B, On, 304}, {E, On, 300}, {B, On, 300}, {E, On, 300}},
                  .effects = "du!",
                  .oneShot = true},
        // Nothing holds the button once its action has removed it.
        PressCase{.name = "RemovedByItsAction",
                  .steps = {{B, On, 304}, {E, On, kGone}, {B, On, kGone}, {E, On, kGone}},
                  .effects = "du!",
                  .removedByAction = true,
                  .beginsBelow = 1}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST_F(TouchPopTest, ARestGivenOrAGrowthNeedsNothingKept) {
  const auto button = weakButton.lock();
  int runs = 0;
  button->setTouchHandler([&runs](platform::TouchEvent& event) {
    return touchPop(event, {.offset = 2.0, .restY = 290.0, .func = [&runs] { ++runs; }});
  });
  touch(B, 160, 310);
  EXPECT_EQ(button->y(), 292);
  touch(E, 160, 310);
  EXPECT_EQ(button->y(), 290);

  button->setTouchHandler([&runs](platform::TouchEvent& event) {
    return touchPop(event, {.scale = 1.1, .func = [&runs] { ++runs; }});
  });
  touch(B, 160, 290);
  EXPECT_EQ(button->xScale(), 1.1);
  EXPECT_EQ(button->yScale(), 1.1);
  EXPECT_EQ(button->y(), 290);  // grows in place
  touch(E, 160, 290);
  EXPECT_EQ(button->xScale(), 1.0);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace glyphtale
