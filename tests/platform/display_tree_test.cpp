/*
 * These tests cover the geometry and ownership of the display tree. An object's content bounds
 * come from its own box carried through the anchor, scale, rotation and position of itself and its
 * parents, and a group's box comes from its children. The expected boxes are worked out by hand
 * and compared with a small tolerance. The later tests turn to child order, moving between groups,
 * refused cycles, the lifetime of removed objects and text sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace glyphtale::platform {
namespace {

void expectBox(const Bounds& b, double x0, double y0, double x1, double y1) {
  // A failed ASSERT leaves only this helper, so the calling test goes on with its next check.
  ASSERT_FALSE(b.isEmpty());
  EXPECT_NEAR(b.xMin, x0, 1e-9);
  EXPECT_NEAR(b.yMin, y0, 1e-9);
  EXPECT_NEAR(b.xMax, x1, 1e-9);
  EXPECT_NEAR(b.yMax, y1, 1e-9);
}

TEST(DisplayTree, ShapesSitOnTheirCentreByDefault) {
  auto r = Rect::create(40, 20);
  r->setPosition(100, 50);
  // Half of 40 by 20 on each side of (100, 50).
  expectBox(r->contentBounds(), 80, 40, 120, 60);
}

TEST(DisplayTree, ChangingTheAnchorKeepsTheVisualPosition) {
  auto root = Group::create();
  auto g = root->insert(Group::create());
  g->setPosition(30, 40);
  g->setScale(2, 0.5);
  g->setRotation(30);
  auto r = g->insert(Rect::create(40, 20));
  r->setPosition(10, -5);
  r->setRotation(-70);
  r->setScale(1.5, 3);
  struct Anchor {
    double ax, ay;
  };
  // Each anchor is applied on top of the one before, so errors in the position correction would
  // add up.
  for (auto [ax, ay] : {Anchor{0, 0}, Anchor{1, 1}, Anchor{0.5, 1}, Anchor{0.2, 0.9}}) {
    const Bounds before = r->contentBounds();
    // A box can stay the same even if the rectangle inside it were turned round, so one corner is
    // followed as well.
    const Point corner = r->localToContent({0, 0});
    r->setAnchor(ax, ay);
    const Bounds after = r->contentBounds();
    const Point cornerAfter = r->localToContent({0, 0});
    expectBox(after, before.xMin, before.yMin, before.xMax, before.yMax);
    EXPECT_NEAR(cornerAfter.x, corner.x, 1e-9);
    EXPECT_NEAR(cornerAfter.y, corner.y, 1e-9);
  }
  // A group's anchor is a point of its children's bounds.
  const Bounds before = g->contentBounds();
  g->setAnchor(0.5, 0.5);
  const Bounds after = g->contentBounds();
  expectBox(after, before.xMin, before.yMin, before.xMax, before.yMax);
}

TEST(DisplayTree, TopLeftAnchorPutsTheCornerOnThePosition) {
  auto r = Rect::create(40, 20);
  r->setAnchor(0, 0);
  r->setPosition(5, 7);
  expectBox(r->contentBounds(), 5, 7, 45, 27);
  r->setAnchor(1, 1);  // bottom right now at (45, 27)
  // The position moves by the full size: 5 + 40 and 7 + 20.
  EXPECT_DOUBLE_EQ(r->x(), 45);
  EXPECT_DOUBLE_EQ(r->y(), 27);
}

TEST(DisplayTree, BoundsFollowRotatedAndScaledGroups) {
  auto root = Group::create();
  auto outer = root->insert(Group::create());
  outer->setPosition(100, 100);
  outer->setRotation(90);  // local +x points down on screen
  auto inner = outer->insert(Group::create());
  inner->setScale(2, 1);
  auto r = inner->insert(Rect::create(10, 4));
  r->setAnchor(0, 0);
  r->setPosition(5, 0);
  // In inner: [5,15]x[0,4]; scaled: [10,30]x[0,4]; turned a quarter: x' = -y, y' = x.
  expectBox(r->contentBounds(), 96, 110, 100, 130);
  expectBox(outer->contentBounds(), 96, 110, 100, 130);
  // Undoing the steps in reverse: (98, 120) less (100, 100) is (-2, 20), the quarter turn back
  // gives (20, 2), halving x gives (10, 2), and subtracting the position 5 leaves (5, 2).
  const Point local = r->contentToLocal({98, 120});
  EXPECT_NEAR(local.x, 5, 1e-9);
  EXPECT_NEAR(local.y, 2, 1e-9);
  // A 45 degree turn gives the box around the turned rectangle.
  auto tilted = root->insert(Rect::create(10, 10));
  tilted->setRotation(45);
  // Half the diagonal of a 10 by 10 square, about 7.07.
  const double h = 5 * std::sqrt(2.0);
  expectBox(tilted->contentBounds(), -h, -h, h, h);
}

TEST(DisplayTree, GroupSizeComesFromChildrenAndSettingItScales) {
  auto g = Group::create();
  EXPECT_TRUE(g->contentBounds().isEmpty());
  EXPECT_EQ(g->width(), 0);
  g->insert(Rect::create(100, 20))->setPosition(50, 10);
  g->insert(Circle::create(10))->setPosition(200, 0);
  // The rectangle spans x 0 to 100 and y 0 to 20, the circle x 190 to 210 and y -10 to 10;
  // together that is 210 by 30.
  EXPECT_DOUBLE_EQ(g->width(), 210);
  EXPECT_DOUBLE_EQ(g->height(), 30);
  // A group has no size of its own to set, so the request becomes a scale, 105 / 210 = 0.5, while
  // width keeps reporting the unscaled 210.
  g->setWidth(105);
  EXPECT_DOUBLE_EQ(g->xScale(), 0.5);
  EXPECT_DOUBLE_EQ(g->width(), 210);
  auto r = Rect::create(10, 10);
  r->setWidth(30);  // resized, not scaled
  EXPECT_DOUBLE_EQ(r->width(), 30);
  EXPECT_DOUBLE_EQ(r->xScale(), 1);
}

TEST(DisplayTree, AChildWithANonFinitePlaceDoesNotMoveItsSiblings) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), kInf, -kInf}) {
    // Both orders are tried because comparisons with NaN are false, so a running minimum or
    // maximum can depend on which child comes first.
    for (const bool badFirst : {true, false}) {
      SCOPED_TRACE(std::to_string(bad) + (badFirst ? " first" : " last"));
      auto g = Group::create();
      auto stray = Rect::create(10, 10);
      stray->setX(bad);
      if (badFirst) g->insert(stray);
      auto good = g->insert(Rect::create(10, 10));
      if (!badFirst) g->insert(stray);
      g->setAnchor(0.5, 0.5);  // the centre of what the children cover
      expectBox(g->contentBounds(), -5, -5, 5, 5);
      expectBox(good->contentBounds(), -5, -5, 5, 5);
    }
  }
}

TEST(DisplayTree, InsertOrderIndexAndToFront) {
  auto g = Group::create();
  auto a = g->insert(Rect::create(1, 1));
  auto b = g->insert(Rect::create(1, 1));
  auto c = g->insertAt(0, Rect::create(1, 1));
  // An index past the end is clamped to the end. The order is now c, a, b, d, and raising a makes
  // it c, b, d, a.
  auto d = g->insertAt(99, Rect::create(1, 1));
  ASSERT_EQ(g->numChildren(), 4u);
  EXPECT_EQ(g->child(0), c);
  EXPECT_EQ(g->child(3), d);
  a->toFront();
  EXPECT_EQ(g->child(3), a);
  EXPECT_EQ(g->indexOf(*b), 1u);
  // Moving into another group is not a removal.
  auto other = Group::create();
  other->insert(b);
  EXPECT_EQ(g->numChildren(), 3u);
  EXPECT_EQ(b->parent(), other);
  EXPECT_FALSE(b->isRemoved());
}

TEST(DisplayTree, RefusesCycles) {
  auto outer = Group::create();
  auto inner = outer->insert(Group::create());
  // A refused insert returns null and leaves the tree as it was; the outer group still has no
  // parent.
  EXPECT_EQ(inner->insert(outer), nullptr);
  EXPECT_EQ(outer->insert(outer), nullptr);
  EXPECT_EQ(outer->parent(), nullptr);
  Group onStack;  // not owned by a shared_ptr: it cannot hand out weak parents
  EXPECT_EQ(onStack.insert(Rect::create(1, 1)), nullptr);
}

TEST(DisplayTree, RemovingAGroupRemovesAndFreesEverythingInIt) {
  auto root = Group::create();
  auto g = root->insert(Group::create());
  auto inner = g->insert(Group::create());
  // Held weakly, so the tree alone decides how long the leaf lives.
  std::weak_ptr<DisplayObject> leaf = inner->insert(Rect::create(1, 1));
  std::weak_ptr<DisplayObject> weakGroup = g;
  auto kept = inner;  // still held by someone: counts as removed, stays alive
  inner.reset();
  g->removeSelf();
  EXPECT_TRUE(kept->isRemoved());
  // Removal reaches all the way down, not just to the object it was called on.
  EXPECT_TRUE(leaf.lock()->isRemoved());
  g.reset();
  EXPECT_TRUE(weakGroup.expired());
  EXPECT_TRUE(kept->isRemoved());  // its group is gone
  // The inner group, kept alive from outside, still owns the leaf.
  EXPECT_FALSE(leaf.expired());
  kept.reset();
  EXPECT_TRUE(leaf.expired());
}

TEST(DisplayTree, TextSizeComesFromItsMeasurer) {
  auto measurer = std::make_shared<EstimatingTextMeasurer>();
  auto t = Text::create(measurer, {.text = "héllo", .size = 20});
  // At size 20 the estimate is 11 per character and 24 per line. The é takes two bytes in UTF-8
  // but counts once.
  EXPECT_DOUBLE_EQ(t->width(), 5 * 11);  // characters, not bytes
  EXPECT_DOUBLE_EQ(t->height(), 24);
  t->setText("two words\nand more");
  // The longer line decides the width: 9 characters against 8.
  EXPECT_DOUBLE_EQ(t->width(), 9 * 11);
  EXPECT_DOUBLE_EQ(t->height(), 48);
  // 60 / 11 leaves room for five characters, and "and more" needs eight. The width then reports
  // the wrap width, not the longest line's 55.
  t->setWrapWidth(60);  // "two", "words", "and", "more": no two fit on a line
  EXPECT_DOUBLE_EQ(t->width(), 60);
  EXPECT_DOUBLE_EQ(t->height(), 4 * 24);
  // An explicit line height replaces the estimated 24 on each of the four lines.
  t->setLineHeight(30);
  EXPECT_DOUBLE_EQ(t->height(), 4 * 30);
}

}  // namespace
}  // namespace glyphtale::platform
