/*
 * Blocks touches with an invisible plate the size of the screen, which TouchBlocker adds to the
 * root and takes away again.
 */
#include "foundation/touch_blockers.hpp"

namespace glyphtale {

std::shared_ptr<platform::Rect> createTouchCancelPlate(const UiContext& ui) {
  const ScreenMetrics& m = *ui.metrics;
  auto plate = platform::Rect::create(m.sw, m.sh);
  plate->setPosition(m.cx, m.cy);
  plate->setFillColor(platform::Color::gray(0.0));
  // Alpha 0 hides the plate, and the hit-testable flag is there so that it takes touches all the
  // same.
  plate->setAlpha(0.0);
  plate->setHitTestable(true);
  plate->setTouchHandler([](platform::TouchEvent&) { return true; });
  return plate;
}

void TouchBlocker::deactivate() {
  if (isBlocking()) {
    // Objects added to the root since the last call may lie above the plate, so it is raised
    // again. A plate that something else removed does not count as blocking and is replaced below.
    blocker_->toFront();
    return;
  }
  blocker_ = ui_.runtime->root()->insert(createTouchCancelPlate(ui_));
}

void TouchBlocker::activate() {
  if (blocker_) blocker_->removeSelf();
  blocker_.reset();
}

}  // namespace glyphtale
