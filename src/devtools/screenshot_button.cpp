/*
 * Puts an unseen touch strip on the stage root that triggers a callback.
 */
#include "devtools/screenshot_button.hpp"

#include "platform/display/touch_event.hpp"

namespace glyphtale {

namespace {
constexpr double kWidth = 100.0;
constexpr double kHeight = 50.0;
}  // namespace

std::shared_ptr<platform::Rect> createScreenShotArea(platform::Runtime& runtime, double cx,
                                                     std::function<void()> capture) {
  auto area = runtime.root()->insert(platform::Rect::create(kWidth, kHeight));
  // Alpha 0 hides the area, so it is explicitly made hit-testable to receive touches.
  area->setAlpha(0.0);
  area->setHitTestable(true);
  // The position is the middle: y 25 with height 50 puts the top at 0.
  area->setPosition(cx, kHeight / 2.0);
  area->setTouchHandler([capture = std::move(capture)](platform::TouchEvent& event) {
    if (event.phase == platform::TouchPhase::Ended) capture();
    return false;
  });
  return area;
}

}  // namespace glyphtale
