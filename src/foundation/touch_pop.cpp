/*
 * Moves or scales a button with the phases of a touch and runs its action on release, keeping what
 * must last between touches in the caller's PressState.
 */
#include "foundation/touch_pop.hpp"

#include "platform/display/display_object.hpp"

namespace glyphtale {

bool touchPop(platform::TouchEvent& event, PressState& state, const TouchPopSettings& settings) {
  if (state.pressed || !event.target) return true;
  platform::DisplayObject& target = *event.target;
  // Taken before the first shift, or the sunken position would become the rest: from y 100 with
  // offset 2 the button goes to 102 and back to 100.
  if (!settings.scale && !settings.restY && !state.restY) state.restY = target.y();
  if (event.phase == platform::TouchPhase::Moved && settings.holdsOnMove) return true;
  const bool held = event.phase == platform::TouchPhase::Began;
  if (settings.scale) {
    const double scale = held ? *settings.scale : 1.0;
    target.setScale(scale, scale);
  } else {
    const double restY = settings.restY ? *settings.restY : *state.restY;
    target.setY(held ? restY + settings.offset : restY);
  }
  if (settings.alongside) settings.alongside(held);
  if (event.phase == platform::TouchPhase::Ended && settings.func) {
    // Marked before func runs, so a touch handled during func is already swallowed.
    if (settings.oneShot) state.pressed = true;
    settings.func();
  }
  return true;
}

// The state is new on each call, so settings need restY or scale; otherwise the y of the moment,
// sunken or not, would be taken as the rest.
bool touchPop(platform::TouchEvent& event, const TouchPopSettings& settings) {
  PressState nothingKept;
  return touchPop(event, nothingKept, settings);
}

}  // namespace glyphtale
