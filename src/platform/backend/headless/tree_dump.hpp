#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/display/display_object.hpp"

namespace glyphtale::platform {

// The display tree as nested objects, for scripts and tests to read: "type", "name" and "id"
// (when the game gave them), "text" (texts), "image" (the picture's file as loaded), "x", "y",
// "width", "height" (the box in content coordinates), "alpha" and "visible" (as seen, through
// every parent), "hitTestable", "children" (groups, back to front).
nlohmann::ordered_json dumpTree(const DisplayObject& root);

// One object in a few words, for a script's messages: its type, name, text or picture and box,
// e.g. `rect "dim" at 0,0 320x568`.
std::string describeObject(const DisplayObject& object);

// "group", "rect", "roundedRect", "circle", "image", "text".
const char* displayTypeName(DisplayKind kind);

}  // namespace glyphtale::platform
