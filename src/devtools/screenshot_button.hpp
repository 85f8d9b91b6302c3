#pragma once

#include <functional>
#include <memory>

#include "platform/display/shapes.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// An invisible touch area, 100 by 50, its top on the top edge of the screen and centred on
// `cx`, above everything on the stage. Every touch that ends on it runs `capture`; the touch
// goes on to whatever lies below. It belongs to no screen and stays until the app ends.
std::shared_ptr<platform::Rect> createScreenShotArea(platform::Runtime& runtime, double cx,
                                                     std::function<void()> capture);

}  // namespace glyphtale
