#pragma once

#include <cairo.h>

#include "assetgen/canvas.hpp"

namespace glyphtale::assetgen {

// The alpha of an ARGB32 layer, blurred by about `radiusPx` (three box passes, close to a
// Gaussian): the mask behind soft shadows and glows.
Surface blurredAlpha(cairo_surface_t* layer, double radiusPx);

}  // namespace glyphtale::assetgen
