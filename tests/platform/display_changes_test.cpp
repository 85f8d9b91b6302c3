/*
 * These tests pin down when the display tree reports that a frame must be redrawn. An edit marks
 * the tree up to the root, hasChanges reads the mark without clearing it, and takeChanges reads
 * and clears it for everything below. The fixture builds a small tree and clears it, so a later
 * mark can come only from the edit under test. A table covers edits that must mark, and the other
 * tests cover calls that must not and a subtree that is detached and reattached.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale::platform {
namespace {

// A tree on a runtime's stage, one group deep, with everything in it taken as drawn.
// Public: the table's edits take it as an argument.
class Changes : public ::testing::Test {
 public:
  // Runs once before each test body and again for each table row, so it has to work repeatedly on
  // the same runtime. Each run adds a fresh group to the root and points the members at the new
  // objects; older groups stay on the stage with their marks cleared.
  void SetUp() override {
    group_ = rt_.root()->insert(Group::create());
    rect_ = group_->insert(RoundedRect::create(20, 10, 3));
    circle_ = group_->insert(Circle::create(5));
    image_ = group_->insert(Image::create("images/a.png", BaseFolder::Resource, 8, 8));
    text_ = group_->insert(Text::create(rt_.textMeasurer(), {.text = "hi", .size = 12}));
    // Kept out of the tree so that the insert row has something new to add.
    spare_ = Rect::create(4, 4);
    EXPECT_TRUE(rt_.root()->takeChanges());
    EXPECT_FALSE(rt_.root()->hasChanges());
  }

  Runtime rt_;
  std::shared_ptr<Group> group_;
  std::shared_ptr<RoundedRect> rect_;
  std::shared_ptr<Circle> circle_;
  std::shared_ptr<Image> image_;
  std::shared_ptr<Text> text_;
  std::shared_ptr<Rect> spare_;
};

TEST_F(Changes, EveryEditOfWhatIsDrawnMarksTheFrame) {
  const struct {
    const char* name;
    std::function<void(Changes&)> edit;
  } cases[] = {
      {"x", [](Changes& c) { c.image_->setX(3); }},
      {"position", [](Changes& c) { c.image_->setPosition(0, 2); }},
      {"scale", [](Changes& c) { c.group_->setYScale(2); }},
      {"rotation", [](Changes& c) { c.rect_->setRotation(45); }},
      {"alpha", [](Changes& c) { c.text_->setAlpha(0.5); }},
      {"visibility", [](Changes& c) { c.circle_->setVisible(false); }},
      {"anchor", [](Changes& c) { c.rect_->setAnchor(0, 0); }},
      {"size", [](Changes& c) { c.image_->setWidth(30); }},
      {"scaled size", [](Changes& c) { c.circle_->setHeight(30); }},
      {"fill",
       [](Changes& c) {
         c.rect_->setFillColor({1, 0, 0, 1});
       }},
      {"stroke colour",
       [](Changes& c) {
         c.rect_->setStrokeColor({0, 1, 0, 1});
       }},
      {"stroke width", [](Changes& c) { c.rect_->setStrokeWidth(2); }},
      {"corner", [](Changes& c) { c.rect_->setCornerRadius(1); }},
      {"radius", [](Changes& c) { c.circle_->setRadius(7); }},
      {"text", [](Changes& c) { c.text_->setText("ho"); }},
      {"font size", [](Changes& c) { c.text_->setFontSize(14); }},
      {"wrap", [](Changes& c) { c.text_->setWrapWidth(100); }},
      {"align", [](Changes& c) { c.text_->setAlign(TextAlign::Right); }},
      {"clip", [](Changes& c) { c.group_->setClip(Bounds::of(0, 0, 5, 5)); }},
      {"insert", [](Changes& c) { c.group_->insert(c.spare_); }},
      {"remove", [](Changes& c) { c.circle_->removeSelf(); }},
      {"to front", [](Changes& c) { c.rect_->toFront(); }},
      {"transition",
       [](Changes& c) {
         c.rt_.transitions().to(c.image_, {.time = 100, .x = 50});
         // Clears the mark left by starting the transition, so only the movement made by the step,
         // 16 ms into 100, can set it again.
         c.rt_.root()->takeChanges();
         c.rt_.step(16);
       }},
      {"timer",
       [](Changes& c) {
         c.rt_.timers().after(10, [&c] { c.text_->setText("late"); });
         // The timer is due after 10 ms and the step covers 16, so the text edit happens inside
         // the step and not before it.
         c.rt_.root()->takeChanges();
         c.rt_.step(16);
       }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // Rebuilds the objects, because rows damage them: the remove row, for instance, takes the
    // circle out of its group.
    SetUp();
    each.edit(*this);
    EXPECT_TRUE(rt_.root()->hasChanges());
    EXPECT_TRUE(rt_.root()->takeChanges());
    // Taking at the root must clear the group as well; a mark left there would outlive the frame.
    EXPECT_FALSE(group_->hasChanges());
  }
}

TEST_F(Changes, SettingWhatIsThereAlreadyAndWhatIsNotDrawnMarksNothing) {
  image_->setPosition(image_->x(), image_->y());
  rect_->setFillColor(rect_->fillColor());
  text_->setAlign(text_->align());
  // Touch settings change who receives input but not a single pixel, so they must not cause a
  // redraw.
  rect_->setTouchHandler([](TouchEvent&) { return true; });
  rect_->setHitTestable(true);
  text_->toFront();  // on top already
  // With no timer or transition running, passing time alone is no reason to draw.
  rt_.step(16);
  EXPECT_FALSE(rt_.root()->hasChanges());
}

// A subtree that left the tree while marked and comes back must still report its next edits.
TEST_F(Changes, ASubtreeMovedWhileMarkedStillReportsLaterEdits) {
  auto side = Group::create();
  auto inner = side->insert(Group::create());
  auto leaf = inner->insert(Rect::create(2, 2));
  group_->insert(side);
  rt_.root()->takeChanges();
  leaf->setX(5);
  side->removeSelf();  // leaves `inner` and `leaf` marked under an unattached group
  rt_.root()->takeChanges();
  rt_.root()->insert(inner);
  // Clears the mark made by the insert itself; what the root reports after this can come only from
  // setX(6).
  rt_.root()->takeChanges();
  leaf->setX(6);
  EXPECT_TRUE(rt_.root()->hasChanges());
}

}  // namespace
}  // namespace glyphtale::platform
