#include "foundation/touch_pop.hpp"

#include "platform/display/display_object.hpp"

namespace glyphtale {

bool touchPop(platform::TouchEvent& event, PressState& state, const TouchPopSettings& settings) {
  if (state.pressed || !event.target) return true;
  platform::DisplayObject& target = *event.target;
  if (!state.restY) state.restY = target.y();
  if (event.phase == platform::TouchPhase::Began) {
    target.setY(*state.restY + settings.offset);
    return true;
  }
  target.setY(*state.restY);
  if (event.phase == platform::TouchPhase::Ended && settings.func) {
    if (!settings.rePressable) state.pressed = true;
    settings.func();
  }
  return true;
}

}  // namespace glyphtale
