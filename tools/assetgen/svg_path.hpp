#pragma once

#include <cairo.h>

#include <string_view>

namespace glyphtale::assetgen {

// Appends SVG path data (M L H V C S Q T Z, absolute and relative) to cairo's current path,
// in the current user space. Throws std::runtime_error on data it cannot read.
void appendSvgPath(cairo_t* cr, std::string_view data);

}  // namespace glyphtale::assetgen
