#pragma once

#include <memory>

#include "foundation/ui_context.hpp"
#include "platform/display/shapes.hpp"

namespace glyphtale {

// An invisible full-screen plate that takes every touch; callers put it under a dialog or over
// a screen while it animates, and may colour it and raise its alpha.
std::shared_ptr<platform::Rect> createTouchCancelPlate(const UiContext& ui);

// The global switch that blocks every touch of the app (`touch`): deactivate puts one blocker
// above everything, activate takes it away. Either one twice is the same as once.
class TouchBlocker {
 public:
  explicit TouchBlocker(const UiContext& ui) : ui_(ui) {}
  ~TouchBlocker() { activate(); }
  TouchBlocker(const TouchBlocker&) = delete;
  TouchBlocker& operator=(const TouchBlocker&) = delete;

  void deactivate();
  void activate();
  bool isBlocking() const { return blocker_ && !blocker_->isRemoved(); }

 private:
  UiContext ui_;
  std::shared_ptr<platform::Rect> blocker_;
};

}  // namespace glyphtale
