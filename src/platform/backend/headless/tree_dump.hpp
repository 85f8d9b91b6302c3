#pragma once

#include <nlohmann/json.hpp>

#include "platform/display/display_object.hpp"

namespace glyphtale::platform {

// The display tree as nested objects, for scripts and tests to read: "type", "text" (texts),
// "image" (the picture's file as loaded), "x", "y", "width", "height" (the box in content
// coordinates), "alpha" (as seen, through every parent), "visible", "hitTestable", "children"
// (groups, back to front).
nlohmann::ordered_json dumpTree(const DisplayObject& root);

// "group", "rect", "roundedRect", "circle", "image", "text".
const char* displayTypeName(DisplayKind kind);

}  // namespace glyphtale::platform
