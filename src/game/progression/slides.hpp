#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/display/display_object.hpp"

namespace glyphtale {

class App;

// `animateSlides`: the old screen slides out and the new one in, 500 ms each with a back ease-out.
// "right" brings the new screen in from the left and pushes the old one out to the right; any
// other direction the opposite way. The old screen is removed when its slide ends, and then
// `afterRemoval` runs. Either screen may be absent.
void animateSlides(App& app, const std::shared_ptr<platform::DisplayObject>& oldScreen,
                   const std::shared_ptr<platform::DisplayObject>& newScreen,
                   std::string_view direction, std::function<void()> afterRemoval = {});

}  // namespace glyphtale
