/*
 * Assembles the wide menu buttons from images and captions and handles their presses. Both
 * factories fill a button, insert its parts and finish with attachPress, which routes touches to
 * MenuButton::onPress. That method leaves the press effect to touchPop, supplies the action to run
 * and passes a dragged touch to the scroll view the button sits in. The sound, the console and the
 * transition manager are held by plain pointer or reference, so they must outlive the buttons that
 * use them.
 */
#include "foundation/menu_buttons.hpp"

#include <cmath>
#include <utility>

#include "foundation/fit_to_box.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Image;
using platform::Text;
using platform::TouchPhase;

namespace {

constexpr double kPlateWidth = 284.0;
constexpr double kPlateHeight = 70.0;
constexpr double kEndInset = 14.0;
constexpr double kCaptionMaxWidth = 180.0;

template <class Button>
void attachPress(const UiContext& ui, const std::shared_ptr<Button>& button) {
  // The button owns its handler, so a shared pointer in the capture would be a cycle that keeps
  // the button alive for good. The lock inside the handler also holds the button through a press
  // whose action removes it.
  std::weak_ptr<Button> weak = button;
  Sound* sound = ui.sound;
  button->setTouchHandler([weak, sound](platform::TouchEvent& event) {
    const auto self = weak.lock();
    return self ? self->onPress(event, *sound) : true;
  });
}

// Scales down to 0.8 and back, 1000 ms each way, for as long as the object exists.
void pulse(platform::TimerTransitionManager& manager,
           const std::shared_ptr<platform::DisplayObject>& object) {
  // Each leg is started by the completion of the one before, so a full beat takes 2000 ms. The
  // callbacks capture only the manager and take the object from their argument, so they add no
  // owner of their own.
  manager.to(object, {.time = 1000.0,
                      .easing = platform::easing::inOutQuad,
                      .xScale = 0.8,
                      .yScale = 0.8,
                      .onComplete = [&manager](platform::DisplayObject& shrunk) {
                        manager.to(shrunk.shared_from_this(),
                                   {.time = 1000.0,
                                    .easing = platform::easing::inOutQuad,
                                    .xScale = 1.0,
                                    .yScale = 1.0,
                                    .onComplete = [&manager](platform::DisplayObject& grown) {
                                      pulse(manager, grown.shared_from_this());
                                    }});
                      }});
}

std::shared_ptr<platform::Group> coinsBadge(const UiContext& ui, const NiceBtnSettings& settings,
                                            int amount) {
  auto lvl = platform::Group::create();
  lvl->insert(Image::create("images/mini_icon_splash.png", BaseFolder::Resource, 60, 60));
  auto count =
      lvl->insert(Text::create(ui.runtime->textMeasurer(), {.text = "+" + std::to_string(amount),
                                                            .font = ui.options->headlineFont,
                                                            .size = 20,
                                                            .color = settings.fillColor}));
  auto icon =
      lvl->insert(Image::create("images/mini_icon_reveals.png", BaseFolder::Resource, 20, 20));
  icon->setFillColor(settings.fillColor);
  // The amount and the icon side by side, the pair centred on the splash.
  const double pairWidth = count->width() + 2.0 + icon->width();
  // With an amount 30 wide the pair is 30 + 2 + 20 = 52 wide: the amount is centred at -11 and
  // covers -26 to 4, the icon is centred at 16 and covers 6 to 26.
  count->setX(-pairWidth / 2 + count->width() / 2);
  icon->setX(pairWidth / 2 - icon->width() / 2);
  lvl->setPosition(kPlateWidth / 2 - 36.0, 0.0);
  return lvl;
}

}  // namespace

// Returns true on every path, so a disabled button still consumes its touches. The scroll parent
// is looked up for moves only, and a vertical drag of 17 passes the slop of 16 while exactly 16
// does not. The horizontal slop is so large that in practice the vertical one decides.
bool MenuButton::onPress(platform::TouchEvent& event, Sound& sound) {
  if (!canClick || !canPress) return true;
  const auto scroll = event.phase == TouchPhase::Moved ? scrollParent.lock() : nullptr;
  const bool handOver = scroll && (std::abs(event.y - event.yStart) > kScrollSlopY ||
                                   std::abs(event.x - event.xStart) > kScrollSlopX);
  const auto act = [this, &sound] {
    // The sound plays even when no action is set. The action is copied before the call, so it may
    // also replace func while it runs.
    sound.playButtonSound();
    // The action may remove this button.
    const auto action = func;
    if (action) action();
  };
  // touchPop gets the move first, with holdsOnMove already false on a hand-over, and only then
  // does the list take the focus. Without a live scroll parent holdsOnMove is false as well.
  touchPop(event, press_, {.offset = kPressDepth, .holdsOnMove = scroll && !handOver, .func = act});
  if (handOver) scroll->takeFocus(event);
  return true;
}

// The width and height settings are only recorded on the button; the plate is 284 by 70 whatever
// they say. The word "nonenone" as type or caption leaves that part out, and its pointer stays
// null, so callers must check icon, tg and txt before use.
std::shared_ptr<NiceBtn> createNiceBtn(const UiContext& ui, NiceBtnSettings settings) {
  auto btn = std::make_shared<NiceBtn>();
  btn->type = settings.type;
  btn->fillColor = settings.fillColor;
  btn->theTxt = settings.txt.value_or(ui.lang->get("main_btn_play"));
  btn->buttonWidth = settings.w.value_or(ui.metrics->sw);
  btn->buttonHeight = settings.h;
  btn->func = std::move(settings.func);
  btn->scrollParent = settings.scrollParent;
  btn->coinsamount = settings.coinsamount;

  btn->img = btn->insert(
      Image::create("images/x_btn.png", BaseFolder::Resource, kPlateWidth, kPlateHeight));
  btn->img->setFillColor(settings.fillColor);

  // The left edge is -142 + 14 = -128. A 40 wide icon centred at -108 ends at -88, and the caption
  // starts at -80, so at its full 180 it ends at 100. The caption keeps this place when there is
  // no icon.
  const double left = -kPlateWidth / 2 + kEndInset;
  if (btn->type != "nonenone") {
    std::string file = "images/btn_icon_" + btn->type + ".png";
    // A type without an image of its own gets the cancel icon instead of a missing picture.
    if (!ui.runtime->imageProbe().probe(file, BaseFolder::Resource)) {
      file = "images/btn_icon_cancel.png";
    }
    btn->icon = btn->insert(Image::create(file, BaseFolder::Resource, 40, 40));
    btn->icon->setX(left + 20.0);
  }

  if (btn->theTxt != "nonenone") {
    btn->tg = btn->insert(platform::Group::create());
    btn->txt = btn->tg->insert(
        Text::create(ui.runtime->textMeasurer(),
                     {.text = btn->theTxt, .font = ui.options->headlineFont, .size = 24}));
    scaleToUniformBox(btn->txt, kCaptionMaxWidth);
    btn->txt->setAnchor(0.0, 0.5);
    btn->txt->setPosition(left + 48.0, 0.0);
  }

  // Tests whether an amount was given, not its value: 0 still shows a "+0" badge. A button has
  // either lvl or arrow, and the other stays null.
  if (btn->coinsamount) {
    btn->lvl = btn->insert(coinsBadge(ui, settings, *btn->coinsamount));
    pulse(ui.runtime->timerTransitionManager(), btn->lvl);
  } else {
    btn->arrow = btn->insert(Image::create("images/mm_b_arrow.png", BaseFolder::Resource, 32, 32));
    // Clear of the widest caption.
    btn->arrow->setX(kPlateWidth / 2 - 24.0);
  }

  attachPress(ui, btn);
  return btn;
}

std::shared_ptr<FacebookButton> createFacebookButton(const UiContext& ui,
                                                     std::optional<std::string> text,
                                                     std::function<void()> func) {
  auto btn = std::make_shared<FacebookButton>();
  if (func) {
    btn->func = std::move(func);
  } else {
    // The console pointer is copied out because the action outlives this call, while the context
    // reference may not.
    const Console* console = ui.console;
    btn->func = [console] { console->print("facebook button pressed"); };
  }
  btn->img = btn->insert(Image::create("images/button_fb.png", BaseFolder::Resource, 248, 64));
  const std::string caption = text.value_or(ui.lang->get("fb_login"));
  // Shadow and caption come from the same recipe, so they scale alike and differ only in colour,
  // alpha and the 2 unit offset.
  const auto makeCaption = [&] {
    auto t = Text::create(ui.runtime->textMeasurer(),
                          {.text = caption, .font = ui.options->headlineFont, .size = 28});
    scaleToUniformBox(t, kCaptionMaxWidth);
    return t;
  };
  btn->txtShadow = btn->insert(makeCaption());
  btn->txtShadow->setFillColor(platform::Color::gray(0.0));
  btn->txtShadow->setAlpha(0.8);
  btn->txtShadow->setY(2.0);
  btn->txt = btn->insert(makeCaption());
  attachPress(ui, btn);
  return btn;
}

}  // namespace glyphtale
