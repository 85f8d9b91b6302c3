/*
 * Builds two kinds of caption button, one on a box and one of plain text, that share one press
 * behaviour. Each factory stores the action and the re-press flag, inserts its content and then
 * calls attachPop, which forwards touches to touchPop with the button itself as the press state.
 */
#include "foundation/pop_buttons.hpp"

#include <utility>

namespace glyphtale {

namespace {

constexpr double kPopOffset = 2.0;

void attachPop(const std::shared_ptr<PopButton>& button) {
  // Checked once, when the button is built: the factories must set func before this call, and a
  // button built without one gets no handler even if func is assigned later. On a button that has
  // a handler, func and rePressable are read afresh at each touch, so changing them takes effect.
  if (!button->func) return;
  // A shared pointer here would make the button own itself through its handler.
  std::weak_ptr<PopButton> weak = button;
  button->setTouchHandler([weak](platform::TouchEvent& event) {
    if (const auto self = weak.lock()) {
      // `self` keeps the button alive while its action removes it.
      touchPop(event, *self,
               {.offset = kPopOffset, .oneShot = !self->rePressable, .func = self->func});
    }
    return false;
  });
}

}  // namespace

std::shared_ptr<BoxButton> createButton(const UiContext& ui, ButtonSettings settings) {
  auto button = std::make_shared<BoxButton>();
  button->func = std::move(settings.func);
  button->rePressable = settings.rePressable;
  button->content = button->insert(boxedText(ui, {.text = settings.txt,
                                                  .font = ui.options->appFont,
                                                  .size = settings.txtSize,
                                                  .color = settings.color,
                                                  .boxColor = settings.bgcolor,
                                                  .verticalMargin = 30.0,
                                                  .shadowOffset = 8.0,
                                                  .horizontalMargin = 200.0}));
  // Scales the button as a whole, so the box, its margins and the shadow stretch along with the
  // caption.
  button->setScale(settings.xWholeScaler, settings.yWholeScaler);
  attachPop(button);
  return button;
}

std::shared_ptr<TextButton> createTextButton(const UiContext& ui, TextButtonSettings settings) {
  auto button = std::make_shared<TextButton>();
  button->func = std::move(settings.func);
  button->rePressable = settings.rePressable;
  button->txt = button->insert(
      platform::Text::create(ui.runtime->textMeasurer(), {.text = settings.txt,
                                                          .font = ui.options->appFont,
                                                          .size = settings.txtSize,
                                                          .color = platform::Color::gray(0.0)}));
  button->txt->setAlpha(0.6);
  // This alpha applies on top of the caption's own, so the black shows at 0.6 * 0.6 = 0.36.
  button->setAlpha(0.6);
  button->setAnchor(0.5, 0.5);
  attachPop(button);
  return button;
}

}  // namespace glyphtale
