/*
 * Puts a wrapped, boxed message on the runtime's root and leaves two transitions to bring it in
 * and take it away. The display tree keeps the toast alive while status_ only watches it, so a
 * toast that is gone reads as none.
 */
#include "foundation/status_toast.hpp"

#include <cmath>
#include <string>

#include "foundation/text_layout.hpp"

namespace glyphtale {

StatusToast::~StatusToast() {
  removeShown();
}

void StatusToast::removeShown() {
  if (const auto shown = status_.lock()) shown->removeSelf();
  status_.reset();
}

bool StatusToast::showStatus(std::string_view text, std::optional<double> x,
                             std::optional<double> y, double timeMs) {
  // Checked before removeShown, so an empty text leaves a toast that is already up in place.
  if (text.empty()) return false;
  removeShown();
  const ScreenMetrics& m = *ui_.metrics;
  auto toast = wrappedBoxedText(ui_, {.text = " " + std::string(text) + " ",
                                      .font = ui_.options->appFont,
                                      .size = 18.0,
                                      .width = std::floor(m.sw * 0.7),
                                      .lineHeight = 36.0});
  if (!toast) return false;
  ui_.runtime->root()->insert(toast);
  toast->setPosition(x.value_or(m.cx), y.value_or(m.cy));
  // Wrapping does not split a word, so a long one can make the box wider than the wrapping width.
  // On a screen 320 wide, a toast of 360 is scaled by 288 / 360 = 0.8.
  const double widest = std::floor(m.sw * 0.9);
  if (toast->width() > widest) toast->setXScale(widest / toast->width());
  status_ = toast;

  auto& transitions = ui_.runtime->transitions();
  toast->setAlpha(0.0);
  const auto fadeIn =
      transitions.to(toast, {.time = kFadeMs, .easing = platform::easing::outQuad, .alpha = 1.0});
  // Both transitions are started together, so the delay has to include the fade-in: with 2500 ms
  // the fade-out runs from 3000 to 3500.
  const auto fadeOut = transitions.to(
      toast, {.time = kFadeMs,
              .delay = kFadeMs + timeMs,
              .easing = platform::easing::inQuad,
              .alpha = 0.0,
              .onComplete = [](platform::DisplayObject& done) { done.removeSelf(); }});
  toast->setTouchHandler([fadeIn, fadeOut](platform::TouchEvent& event) {
    fadeIn.cancel();
    fadeOut.cancel();
    if (event.target) event.target->removeSelf();
    return false;
  });
  return true;
}

}  // namespace glyphtale
