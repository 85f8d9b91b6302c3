#pragma once

#include <functional>
#include <optional>

#include "platform/display/touch_event.hpp"

namespace glyphtale {

// What the shared press handler keeps of its button: whether a one-shot press has been used
// and where the button rests.
struct PressState {
  bool pressed = false;
  std::optional<double> restY{};
};

struct TouchPopSettings {
  double offset = 1.0;  // how far the button sinks while held
  std::function<void()> func{};
  bool rePressable = false;
};

// The shared press handler: the target sinks by the offset when a touch begins, comes back at
// any other phase, and at the end of the touch runs `func` (once only, unless re-pressable).
// A used one-shot button swallows every touch. Always consumes the touch.
bool touchPop(platform::TouchEvent& event, PressState& state, const TouchPopSettings& settings);

}  // namespace glyphtale
