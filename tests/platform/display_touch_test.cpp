/*
 * These tests send touches into a stage and check which objects hear them, in what order and with
 * which phase. A touch is hit-tested from front to back and each handler's return value decides
 * whether it goes further, unless an object holds focus for that touch id, in which case it goes
 * there directly. The stage remembers who received the began, so that those objects also learn how
 * the touch ended. The fixture's listeners write name and phase to a shared log, which most tests
 * compare as a whole. Later tests have handlers change focus, the tree or the touch itself while
 * an event is being delivered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"

namespace glyphtale::platform {
namespace {

// A stage and a log of who got which phase.
class Touching : public ::testing::Test {
 protected:
  Stage stage{320, 568};
  std::vector<std::string> log;

  // Gives the object a handler that logs each event and returns the fixed answer: true stops the
  // event there, false lets it go on to whatever lies behind.
  template <class T>
  std::shared_ptr<T> listen(std::shared_ptr<T> o, std::string name, bool consume) {
    o->setTouchHandler([this, name, consume](TouchEvent& e) {
      note(name, e);
      return consume;
    });
    return o;
  }
  void note(const std::string& name, const TouchEvent& e) {
    // Indexed by the numeric value of the phase, so the order here must match the enumerators of
    // TouchPhase.
    static const char* phases[] = {"began", "moved", "ended", "cancelled"};
    log.push_back(name + " " + phases[static_cast<int>(e.phase)]);
  }
  std::shared_ptr<Rect> rectAt(const std::shared_ptr<Group>& g, double x, double y, double w,
                               double h) {
    auto r = g->insert(Rect::create(w, h));
    // The anchor goes first because changing it keeps the object where it is seen and shifts x and
    // y instead; after that, the position is the top-left corner.
    r->setAnchor(0, 0);
    r->setPosition(x, y);
    return r;
  }
  // The id tells touches apart. Tests that leave it out all work on touch 0.
  void touch(TouchPhase phase, double x, double y, int id = 0) {
    stage.dispatch({.phase = phase, .x = x, .y = y, .id = id}, 0);
  }
  void tap(double x, double y) {
    touch(TouchPhase::Began, x, y);
    touch(TouchPhase::Ended, x, y);
  }
};

TEST_F(Touching, GoesFrontToBackUntilConsumedAndGroupsComeAfterTheirContents) {
  auto root = stage.root();
  listen(rectAt(root, 0, 0, 100, 100), "floor", true);
  auto panel = listen(root->insert(Group::create()), "panel", false);
  listen(rectAt(panel, 0, 0, 50, 50), "button", false);
  listen(rectAt(panel, 40, 40, 50, 50), "badge", false);
  rectAt(root, 0, 0, 10, 10);  // on top, but no handler
  // The point lies in the badge (40 to 90) and in the button (0 to 50). The badge was inserted
  // later, so it is in front and hears first.
  touch(TouchPhase::Began, 45, 45);
  EXPECT_EQ(
      log, (std::vector<std::string>{"badge began", "button began", "panel began", "floor began"}));
  log.clear();
  // A new id, since touch 0 has not ended. The panel stays silent because none of its children
  // covers x = 95.
  touch(TouchPhase::Began, 95, 5, 1);  // only the floor is there
  EXPECT_EQ(log, (std::vector<std::string>{"floor began"}));
}

TEST_F(Touching, HiddenOrTransparentObjectsTakeTouchesOnlyWhenHitTestable) {
  struct Case {
    bool visible;
    double alpha;
    bool hitTestable;
    bool onHiddenGroup;
    bool hit;
  };
  // Columns follow the struct: visible, alpha, hit-testable, in a hidden group, expected hit.
  // Alpha 0.01 still counts as visible; only 0 hides.
  const Case cases[] = {
      {true, 1.0, false, false, true},  {false, 1.0, false, false, false},
      {true, 0.0, false, false, false}, {false, 1.0, true, false, true},
      {true, 0.0, true, false, true},   {true, 0.01, false, false, true},
      {true, 1.0, false, true, false},  {true, 1.0, true, true, true},
  };
  for (const Case& c : cases) {
    auto g = stage.root()->insert(Group::create());
    if (c.onHiddenGroup) {
      g->setVisible(false);
      // The group's own flag does not carry over to its children: a child of a hidden group is hit
      // only if it is hit-testable itself.
      g->setHitTestable(true);
    }
    auto r = rectAt(g, 0, 0, 10, 10);
    r->setVisible(c.visible);
    r->setAlpha(c.alpha);
    r->setHitTestable(c.hitTestable);
    const auto hits = stage.hitTest({5, 5});
    const bool hit = !hits.empty() && hits.front() == r;
    EXPECT_EQ(hit, c.hit) << "visible " << c.visible << " alpha " << c.alpha << " hit-testable "
                          << c.hitTestable << " in hidden group " << c.onHiddenGroup;
    // Otherwise this row's rectangle would still lie under the point in the next one.
    g->removeSelf();
  }
}

TEST_F(Touching, HitTestingFollowsTransformsAndShapes) {
  auto g = stage.root()->insert(Group::create());
  g->setPosition(100, 100);
  g->setRotation(90);
  g->setScale(2, 2);
  // Scaling by 2 gives 40 by 10; the quarter turn maps (x, y) to (-y, x), and adding (100, 100)
  // gives the box noted here.
  auto r = rectAt(g, 0, 0, 20, 5);  // on screen: x 90..100, y 100..140
  auto dot = g->insert(Circle::create(10));
  dot->setPosition(-50, 0);  // on screen: centre (100, 0), radius 20
  EXPECT_EQ(stage.hitTest({95, 139}).front(), r);
  EXPECT_TRUE(stage.hitTest({101, 120}).empty());
  EXPECT_TRUE(stage.hitTest({95, 141}).empty());
  EXPECT_EQ(stage.hitTest({100, 19}).front(), dot);
  // The distance from the centre is sqrt(17² + 17²), about 24, which is more than 20.
  EXPECT_TRUE(stage.hitTest({117, 17}).empty());  // inside the box, outside the circle
  // Zero scale flattens the group to a line, so there is no way back from a screen point to a
  // local one and nothing may be hit.
  g->setXScale(0);
  EXPECT_TRUE(stage.hitTest({95, 120}).empty());
}

TEST_F(Touching, EventsCarryStartTargetAndId) {
  auto r = rectAt(stage.root(), 0, 0, 100, 100);
  std::vector<TouchEvent> got;
  r->setTouchHandler([&](TouchEvent& e) {
    got.push_back(e);
    return true;
  });
  stage.dispatch({.phase = TouchPhase::Began, .x = 10, .y = 20, .id = 7}, 100);
  stage.dispatch({.phase = TouchPhase::Moved, .x = 30, .y = 40, .id = 7}, 116);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].target, r);
  EXPECT_EQ(got[1].id, 7);
  // The start stays at the began position while x and y follow the finger.
  EXPECT_DOUBLE_EQ(got[1].xStart, 10);
  EXPECT_DOUBLE_EQ(got[1].yStart, 20);
  EXPECT_DOUBLE_EQ(got[1].x, 30);
  EXPECT_DOUBLE_EQ(got[1].timeMs, 116);
}

// An object that got the began hears the ended if the release lands on it, and otherwise a
// cancelled, even when another object consumes the release.
TEST_F(Touching, TheEndOfATouchReachesWhatGotItsBegan) {
  listen(rectAt(stage.root(), 0, 0, 50, 50), "button", true);
  auto cover = listen(rectAt(stage.root(), 100, 0, 50, 50), "cover", true);
  tap(10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"button began", "button ended"}));
  log.clear();
  touch(TouchPhase::Began, 10, 10);
  touch(TouchPhase::Moved, 200, 200);  // off the button: nobody there
  touch(TouchPhase::Ended, 120, 10);   // released on another object, which consumes
  EXPECT_EQ(log, (std::vector<std::string>{"button began", "cover ended", "button cancelled"}));
  log.clear();
  touch(TouchPhase::Began, 10, 10);
  touch(TouchPhase::Cancelled, 300, 300);  // the system cancels: no hit test
  EXPECT_EQ(log, (std::vector<std::string>{"button began", "button cancelled"}));
}

TEST_F(Touching, ATouchThatBeginsAgainEndsTheLostOneFirst) {
  auto a = listen(rectAt(stage.root(), 0, 0, 50, 50), "a", true);
  listen(rectAt(stage.root(), 100, 0, 50, 50), "b", true);
  touch(TouchPhase::Began, 10, 10);
  touch(TouchPhase::Began, 110, 10);  // the end of the first never came
  EXPECT_EQ(log, (std::vector<std::string>{"a began", "a cancelled", "b began"}));
  log.clear();
  stage.setFocus(a, 0);
  touch(TouchPhase::Began, 110, 10);
  // Handing the touch to a cancels b, which had the began; the new began then cancels a as the
  // focus holder before b starts afresh.
  EXPECT_EQ(log, (std::vector<std::string>{"b cancelled", "a cancelled", "b began"}));
}

TEST_F(Touching, AHandlerMayEndItsOwnTouchFromInside) {
  // As when a handler steps the runtime with the rest of its touch queued.
  listen(rectAt(stage.root(), 0, 0, 100, 100), "below", true);
  auto top = rectAt(stage.root(), 0, 0, 100, 100);
  top->setTouchHandler([&](TouchEvent& e) {
    note("top", e);
    // This dispatch runs to its end inside the began handler. Only the began triggers it, so the
    // nested call does not recurse again.
    if (e.phase == TouchPhase::Began) touch(TouchPhase::Ended, 10, 10);
    return false;
  });
  touch(TouchPhase::Began, 10, 10);
  // The touch is over once the inner end has gone round: its began goes no further.
  EXPECT_EQ(log, (std::vector<std::string>{"top began", "top ended", "below ended"}));
}

TEST_F(Touching, FocusHandsATouchOverAndTheRowIsCancelledAfterItsHandler) {
  auto scroll = stage.root()->insert(Group::create());
  auto row = rectAt(scroll, 0, 0, 300, 60);
  std::weak_ptr<Rect> weakRow = row;
  bool inRowHandler = false;
  row->setTouchHandler([&](TouchEvent& e) {
    EXPECT_FALSE(inRowHandler) << "cancel delivered inside the handler that took focus";
    // Raised while the handler runs; a cancel delivered directly from setFocus would enter the
    // handler again and find it set.
    inRowHandler = true;
    log.push_back(e.phase == TouchPhase::Cancelled ? "row cancelled" : "row");
    // Moves only, so the cancelled event cannot ask for focus. The move to y = 20 is 10 units and
    // stays with the row; y = 30 is 20 and passes the threshold of 16.
    if (e.phase == TouchPhase::Moved && e.y - e.yStart > 16) stage.setFocus(scroll, e.id);
    inRowHandler = false;
    return true;
  });
  listen(scroll, "scroll", true);
  touch(TouchPhase::Began, 10, 10);
  touch(TouchPhase::Moved, 10, 20);
  touch(TouchPhase::Moved, 10, 30);  // 20 units: the scroll view takes over
  EXPECT_EQ(stage.focus(0), scroll);
  touch(TouchPhase::Moved, 10, 500);  // far off the list: still the scroll view's
  touch(TouchPhase::Ended, 10, 500);
  EXPECT_EQ(log, (std::vector<std::string>{"row", "row", "row", "row cancelled", "scroll moved",
                                           "scroll ended"}));
  EXPECT_EQ(stage.focus(0), nullptr);  // the touch is over
}

TEST_F(Touching, ReleasedFocusGoesBackToHitTesting) {
  auto a = listen(rectAt(stage.root(), 0, 0, 50, 50), "a", true);
  listen(rectAt(stage.root(), 100, 0, 50, 50), "b", true);
  touch(TouchPhase::Began, 10, 10);
  stage.setFocus(a, 0);
  // The point is over b, but focus skips hit testing, so a hears the move.
  touch(TouchPhase::Moved, 120, 10);
  stage.setFocus(nullptr, 0);
  // Without focus the same point finds b, which hears the move although it never got a began.
  touch(TouchPhase::Moved, 120, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"a began", "a moved", "b moved"}));
  stage.setFocus(a, 99);  // no such touch: nothing happens
  EXPECT_EQ(stage.focus(99), nullptr);
}

TEST_F(Touching, HandlersMayRemoveAnythingEvenThemselves) {
  auto group = stage.root()->insert(Group::create());
  auto below = listen(rectAt(stage.root(), 0, 0, 100, 100), "below", true);
  // The group was inserted before the other rectangle, so it has to be raised for its child to
  // hear the touch first.
  stage.root()->toFront(*group);
  auto self = rectAt(group, 0, 0, 100, 100);
  std::weak_ptr<Rect> weakSelf = self;
  std::weak_ptr<Group> weakGroup = group;
  // Holds the group weakly: a strong reference in the handler would form a ring, group to child to
  // handler to group, and the group would never be freed.
  self->setTouchHandler([&, g = std::weak_ptr<Group>(group)](TouchEvent&) {
    log.push_back("self");
    if (auto p = g.lock()) p->removeSelf();  // its own parent, freeing both
    below->removeSelf();                     // and what lay below it
    return false;
  });
  // Dropping the local references leaves the tree as the sole owner, so the removal inside the
  // handler really destroys the object whose handler is running.
  self.reset();
  group.reset();
  touch(TouchPhase::Began, 10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"self"}));
  EXPECT_TRUE(weakSelf.expired());
  EXPECT_TRUE(weakGroup.expired());
  touch(TouchPhase::Ended, 10, 10);  // nobody left to tell
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(Touching, AHandlerMayReplaceItselfAndARemovedFocusEndsTheTouch) {
  auto r = rectAt(stage.root(), 0, 0, 100, 100);
  int calls = 0;
  r->setTouchHandler([&](TouchEvent&) {
    ++calls;
    // Replaces the handler that is executing right now. The began adds 1 and the ended, handled by
    // the replacement, adds 10, which gives 11.
    r->setTouchHandler([&](TouchEvent&) { return calls += 10, true; });
    return true;
  });
  tap(5, 5);
  EXPECT_EQ(calls, 11);
  listen(rectAt(stage.root(), 0, 0, 100, 100), "top", true);
  auto focused = listen(rectAt(stage.root(), 200, 0, 10, 10), "focused", true);
  touch(TouchPhase::Began, 5, 5);
  stage.setFocus(focused, 0);
  // Removing the focus holder leaves the touch without a receiver. The object called top was
  // already cancelled when it lost the touch, so it must not hear the ended.
  focused->removeSelf();
  touch(TouchPhase::Ended, 5, 5);  // not handed to what lies under the finger
  EXPECT_EQ(log, (std::vector<std::string>{"top began", "top cancelled"}));
}

}  // namespace
}  // namespace glyphtale::platform
