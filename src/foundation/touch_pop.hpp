#pragma once

#include <functional>
#include <optional>

#include "platform/display/touch_event.hpp"

namespace glyphtale {

// What a press keeps of its button between touches: whether a one-shot press has been used and
// where the button rests, once known.
struct PressState {
  bool pressed = false;
  std::optional<double> restY{};
};

struct TouchPopSettings {
  double offset = 0.0;            // how far the button sinks while held
  std::optional<double> scale{};  // set: the button grows to it while held, and does not sink
  std::optional<double> restY{};  // where it rests; unset: where it stood at its first touch
  bool oneShot = false;           // acts on its first release only, then swallows every touch
  bool holdsOnMove = false;       // a move keeps it down (in a list, until the list takes over)
  std::function<void(bool held)> alongside{};  // what else shows the press: a tint, a highlight
  std::function<void()> func{};                // runs when a touch ends on it, once it is back
};

// The press of every button that sinks and pops: the target goes down by `offset` (or grows to
// `scale`) when a touch begins and comes back at any other phase, `alongside` following; a touch
// that ends on it then runs `func`. A used one-shot button swallows every touch. Always consumes
// the touch.
bool touchPop(platform::TouchEvent& event, PressState& state, const TouchPopSettings& settings);

// The same for a button with nothing to keep between touches: it rests where `restY` says (or
// grows instead of sinking) and can be pressed again.
bool touchPop(platform::TouchEvent& event, const TouchPopSettings& settings);

}  // namespace glyphtale
