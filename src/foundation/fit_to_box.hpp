#pragma once

#include <memory>
#include <optional>

#include "platform/display/display_object.hpp"

namespace glyphtale {

// Shrinks each axis on its own so that the object fits the given maximums; never enlarges.
// False without an object.
bool scaleToBox(const std::shared_ptr<platform::DisplayObject>& object,
                std::optional<double> maxWidth, std::optional<double> maxHeight = std::nullopt);

// Shrinks both axes alike when the object is wider than the maximum. False without an object.
bool scaleToUniformBox(const std::shared_ptr<platform::DisplayObject>& object, double maxWidth);

}  // namespace glyphtale
