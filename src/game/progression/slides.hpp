#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "game/screens/screen_stack.hpp"
#include "platform/display/display_object.hpp"

namespace glyphtale {

struct GameContext;

// Right brings the new screen in from the left and pushes the old one out to the right; left the
// opposite way.
enum class SlideDirection { Left, Right };

// `animateSlides`: the old screen slides out and the new one in, 500 ms each with a back ease-out.
// The old screen is removed when its slide ends, and then `afterRemoval` runs. Either screen may
// be absent.
void animateSlides(GameContext& ctx, const std::shared_ptr<platform::DisplayObject>& oldScreen,
                   const std::shared_ptr<platform::DisplayObject>& newScreen,
                   SlideDirection direction, std::function<void()> afterRemoval = {});

// The same slide as the way a new base screen of the stack comes in.
ScreenStack::Entrance slideEntrance(GameContext& ctx, SlideDirection direction);

}  // namespace glyphtale
