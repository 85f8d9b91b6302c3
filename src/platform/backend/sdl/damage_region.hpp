#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/display/geometry.hpp"

namespace glyphtale::platform {

// The part of an output that a frame has to draw again, as a few whole-pixel rectangles inside
// it. Boxes that touch or lie close are merged, so that an animation of many small objects
// costs a few passes; past a handful of rectangles the region becomes their bounding box.
class DamageRegion {
 public:
  DamageRegion(int outputWidth, int outputHeight) : width_(outputWidth), height_(outputHeight) {}

  void add(const Bounds& box);
  void addAll() { add(Bounds::of(0, 0, width_, height_)); }
  bool empty() const { return rects_.empty(); }
  const std::vector<SDL_Rect>& rects() const { return rects_; }

 private:
  int width_;
  int height_;
  std::vector<SDL_Rect> rects_;
};

// The parts of `area` outside `hole`: up to four rectangles, none when the hole holds it all.
std::vector<SDL_Rect> rectsOutside(const SDL_Rect& area, const SDL_Rect& hole);

}  // namespace glyphtale::platform
