/*
 * Drives the game's ready-made buttons and touch blockers in a running app, with touches queued at
 * screen coordinates and delivered by stepping the runtime. Most tests place a button at (160,
 * 300), send the phases of one touch and check three things: how far the button has sunk, how
 * often its action ran, and what reached the objects around it. The counter for the actions lives
 * in the fixture and is fed by each button's callback. Other tests look at how a button is built
 * from its settings: icon, caption, arrow and badge.
 */
#include <gtest/gtest.h>

#include "foundation/menu_buttons.hpp"
#include "foundation/pop_buttons.hpp"
#include "foundation/touch_blockers.hpp"
#include "foundation/ui_fixture.hpp"
#include "platform/display/shapes.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace glyphtale {
namespace {

using platform::TouchPhase;

class UiButtons : public test_support::UiFixture {
 protected:
  void SetUp() override {
    addSounds({"pop_effect"});
    start();
  }

  // The settings are taken by value because their action is overwritten: whatever a test passes as
  // func is replaced by the counter. The button comes back already in the root and in place, so a
  // touch at (160, 300) hits it.
  std::shared_ptr<NiceBtn> placeNiceBtn(NiceBtnSettings settings = {}) {
    settings.func = [this] { ++runs; };
    auto btn = app->runtime.root()->insert(createNiceBtn(app->ui, std::move(settings)));
    btn->setPosition(160, 300);
    return btn;
  }

  int runs = 0;
};

TEST_F(UiButtons, ANiceBtnSinksWhileHeldAndActsWhenLetGo) {
  auto btn = placeNiceBtn();
  touch(TouchPhase::Began, 160, 300);
  EXPECT_EQ(btn->y(), 304);
  touch(TouchPhase::Moved, 165, 305);
  EXPECT_EQ(btn->y(), 300);  // a move outside a list lifts it
  touch(TouchPhase::Ended, 165, 305);
  EXPECT_EQ(btn->y(), 300);
  EXPECT_EQ(runs, 1);
  // The whole press, with its move, plays the sound exactly once.
  EXPECT_EQ(played(), std::vector<std::string>{"sound/pop_effect.mp3"});

  // Let go beside it: back up, nothing runs.
  touch(TouchPhase::Began, 160, 300);
  touch(TouchPhase::Ended, 160, 400);
  EXPECT_EQ(btn->y(), 300);
  EXPECT_EQ(runs, 1);
}

TEST_F(UiButtons, ANiceBtnThatCannotBeClickedSwallowsTouches) {
  // Each flag is switched off alone, one per round, to show that either is enough to keep the
  // button from sinking and acting.
  for (const bool clickNotPress : {true, false}) {
    auto btn = placeNiceBtn();
    (clickNotPress ? btn->canClick : btn->canPress) = false;
    touch(TouchPhase::Began, 160, 300);
    EXPECT_EQ(btn->y(), 300);
    touch(TouchPhase::Ended, 160, 300);
    EXPECT_EQ(runs, 0);
    // Clears the spot, so that the next round's touches meet only the new button.
    btn->removeSelf();
  }
}

struct DragCase {
  double distance;
  bool scrolls;
};

class ButtonInList : public UiButtons, public ::testing::WithParamInterface<DragCase> {};

// A finger that moves more than 16 units on a button in a list drags the list instead.
TEST_P(ButtonInList, HandsTheTouchToTheListPastSixteenUnits) {
  const DragCase& c = GetParam();
  auto list = app->runtime.root()->insert(
      platform::ScrollView::create(app->runtime, {.width = 320, .height = 568}));
  // The filler is taller than the 568 unit view and spans 0 to 1400, which gives the list room to
  // scroll.
  auto filler = list->content()->insert(platform::Rect::create(320, 1400));
  filler->setPosition(160, 700);
  auto btn = placeNiceBtn({.scrollParent = list});
  // Moves the button from the root into the list. It keeps its place on screen, as the list has
  // not scrolled yet.
  list->content()->insert(btn);

  touch(TouchPhase::Began, 160, 300);
  touch(TouchPhase::Moved, 160, 300 - c.distance);
  // Going from 300 to 284 is 16 units and keeps the button held at 304. Going to 283 is 17 units,
  // so the list takes the touch and the button rises to 300.
  EXPECT_EQ(btn->y(), c.scrolls ? 300 : 304);
  if (c.scrolls) {
    touch(TouchPhase::Moved, 160, 300 - c.distance - 30);
    touch(TouchPhase::Ended, 160, 300 - c.distance - 30);
    EXPECT_EQ(runs, 0);
    // With a distance of 17 the finger has travelled 47 units, but the first 17 are not made up
    // for: the list counts from 283 to 253.
    EXPECT_EQ(list->scrollY(), 30);  // from where the list took over
    EXPECT_EQ(btn->y(), 300);
  } else {
    touch(TouchPhase::Ended, 160, 300 - c.distance);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(list->scrollY(), 0);
  }
}

// The two distances sit directly on either side of the limit; exactly 16 still counts as a press.
INSTANTIATE_TEST_SUITE_P(Distances, ButtonInList,
                         ::testing::Values(DragCase{16, false}, DragCase{17, true}));

TEST_F(UiButtons, ANiceBtnWithoutIconOrCaptionShowsThePlateAndTheArrow) {
  // The word "nonenone" switches the icon or the caption off, which differs from leaving the
  // setting out: without txt the button gets the play caption.
  auto btn = placeNiceBtn({.type = "nonenone", .txt = "nonenone"});
  EXPECT_EQ(btn->numChildren(), 2u);
  EXPECT_TRUE(btn->img && btn->arrow);
  EXPECT_FALSE(btn->icon || btn->txt || btn->lvl);
}

TEST_F(UiButtons, ANiceBtnIconFallsBackWhenItsPictureDoesNotLoad) {
  // Only the shop picture is put in the folder, so the one for "nosuch" cannot load and the cancel
  // icon takes its place.
  addResource("images/btn_icon_shop.png");
  EXPECT_EQ(placeNiceBtn({.type = "shop"})->icon->file(), "images/btn_icon_shop.png");
  EXPECT_EQ(placeNiceBtn({.type = "nosuch"})->icon->file(), "images/btn_icon_cancel.png");
}

TEST_F(UiButtons, ALongCaptionIsShrunkEvenlyAndAShortOneKeepsItsSize) {
  auto shortOne = placeNiceBtn({.txt = "Play"});
  EXPECT_EQ(shortOne->txt->xScale(), 1.0);
  EXPECT_EQ(shortOne->theTxt, "Play");
  auto longOne = placeNiceBtn({.txt = "A caption far too long for it"});
  // The caption's own width times its scale must come to 180, and the same scale on both axes
  // keeps the letters in proportion.
  EXPECT_NEAR(longOne->txt->width() * longOne->txt->xScale(), 180.0, 1e-9);
  EXPECT_EQ(longOne->txt->yScale(), longOne->txt->xScale());
  EXPECT_EQ(placeNiceBtn()->theTxt, app->lang.get("main_btn_play"));
}

TEST_F(UiButtons, TheRewardBadgePulsesInPlaceOfTheArrow) {
  // Asking for coins creates the badge and leaves the arrow out.
  auto btn = placeNiceBtn({.coinsamount = 3});
  ASSERT_TRUE(btn->lvl);
  EXPECT_FALSE(btn->arrow);
  // Two full pulses, frame by frame: down to 0.8 and back up, twice.
  std::vector<double> turns;
  double last = btn->lvl->xScale();
  bool shrinking = true;
  // The division is in whole numbers: 218 frames of 16 ms, or 3488 ms in all.
  for (int frame = 0; frame < 3500 / 16; ++frame) {
    step(16);
    const double now = btn->lvl->xScale();
    // A turn is noted when the scale starts to move the other way, and its value is that of the
    // frame before. The comparisons are strict, so frames without change are no turns.
    if ((shrinking && now > last) || (!shrinking && now < last)) {
      turns.push_back(last);
      shrinking = !shrinking;
    }
    last = now;
  }
  // Two pulses make three turns: 0.8, 1.0 and 0.8. The last rise ends at rest, where nothing
  // reverses.
  ASSERT_EQ(turns.size(), 3u);
  EXPECT_NEAR(turns[0], 0.8, 1e-9);
  EXPECT_NEAR(turns[1], 1.0, 1e-9);
  EXPECT_NEAR(turns[2], 0.8, 1e-9);
}

TEST_F(UiButtons, TheFacebookButtonCaptionsAndPresses) {
  start(BuildKind::Test);  // whose console writes
  auto btn = app->runtime.root()->insert(createFacebookButton(app->ui));
  btn->setPosition(160, 300);
  EXPECT_EQ(btn->txt->text(), app->lang.get("fb_login"));
  EXPECT_EQ(btn->txtShadow->y(), 2.0);
  touch(TouchPhase::Began, 160, 300);
  EXPECT_EQ(btn->y(), 304);
  touch(TouchPhase::Ended, 160, 300);
  EXPECT_EQ(btn->y(), 300);
  // Must stop the test if nothing was written, as back() on an empty vector is undefined.
  ASSERT_FALSE(console.empty());
  EXPECT_EQ(console.back(), "facebook button pressed");
}

struct PopCase {
  bool textButton;
  bool rePressable;
  int runsAfterTwoTaps;
};

class PopButtons : public UiButtons, public ::testing::WithParamInterface<PopCase> {};

TEST_P(PopButtons, OneShotButtonsAnswerOnlyTheirFirstPressAndLetTouchesThrough) {
  const PopCase& c = GetParam();
  // Counts the touches that begin on the plate beneath, which reach it only if the button lets
  // them pass.
  int below = 0;
  auto under = app->runtime.root()->insert(platform::Rect::create(320, 568));
  under->setPosition(160, 284);
  under->setTouchHandler([&](platform::TouchEvent& e) {
    below += e.phase == TouchPhase::Began;
    return true;
  });
  const auto action = [this] { ++runs; };
  std::shared_ptr<PopButton> button;
  if (c.textButton) {
    button =
        createTextButton(app->ui, {.txt = "Later", .func = action, .rePressable = c.rePressable});
  } else {
    button = createButton(app->ui, {.txt = "ok",
                                    .func = action,
                                    .rePressable = c.rePressable,
                                    .xWholeScaler = 0.5,
                                    .yWholeScaler = 0.5});
  }
  app->runtime.root()->insert(button);
  button->setPosition(160, 300);

  touch(TouchPhase::Began, 160, 300);
  EXPECT_EQ(button->y(), 302);
  touch(TouchPhase::Ended, 160, 300);
  EXPECT_EQ(button->y(), 300);
  touch(TouchPhase::Began, 160, 300);
  // A used one-shot button stays at 300 on its second press, while a re-pressable one sinks by 2
  // again.
  EXPECT_EQ(button->y(), c.rePressable ? 302 : 300);
  touch(TouchPhase::Ended, 160, 300);
  EXPECT_EQ(runs, c.runsAfterTwoTaps);
  // Both presses get through to the plate, whichever kind of button lies above it and whether or
  // not it acted.
  EXPECT_EQ(below, 2);
}

INSTANTIATE_TEST_SUITE_P(Builders, PopButtons,
                         ::testing::Values(PopCase{false, false, 1}, PopCase{false, true, 2},
                                           PopCase{true, false, 1}, PopCase{true, true, 2}));

TEST_F(UiButtons, TheBoxButtonIsACapitalCaptionOnAWideBox) {
  auto button = createButton(app->ui, {.txt = "straße"});
  // Capitals can lengthen a caption: the ß becomes SS, so six letters turn into seven. The box is
  // measured from the capital text.
  EXPECT_EQ(button->content->txt->text(), "STRASSE");
  EXPECT_EQ(button->content->box->width(), button->content->txt->width() + 200);
  EXPECT_EQ(button->content->box->height(), button->content->txt->height() + 30);
  EXPECT_EQ(button->content->shadow->x(), 8);
  EXPECT_FALSE(button->touchHandler());  // no action, no touches
}

TEST_F(UiButtons, TheTouchSwitchBlocksEverythingUntilActivatedHoweverOftenDeactivated) {
  placeNiceBtn();
  app->touch->deactivate();
  // Deactivating does not add up: after two calls a single activate opens the screen again, so
  // callers need not pair them.
  app->touch->deactivate();
  tap(160, 300);
  EXPECT_EQ(runs, 0);
  app->touch->activate();
  EXPECT_FALSE(app->touch->isBlocking());
  tap(160, 300);
  EXPECT_EQ(runs, 1);
  // Activating what is already active changes nothing.
  app->touch->activate();
  tap(160, 300);
  EXPECT_EQ(runs, 2);
}

TEST_F(UiButtons, ATouchCancelPlateIsInvisibleButSwallowsTouches) {
  placeNiceBtn();
  // Inserted after the button, the plate lies on top of it, and it takes the tap although an alpha
  // of 0 draws nothing.
  auto plate = app->runtime.root()->insert(createTouchCancelPlate(app->ui));
  EXPECT_EQ(plate->alpha(), 0.0);
  tap(160, 300);
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace glyphtale
