#include "platform/backend/sdl/damage_region.hpp"

#include <algorithm>
#include <cmath>

namespace glyphtale::platform {

namespace {

// Boxes this close are drawn as one: a pass costs more than the few pixels between them.
constexpr int kMergeGap = 16;
constexpr std::size_t kMaxRects = 8;

bool near(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x <= b.x + b.w + kMergeGap && b.x <= a.x + a.w + kMergeGap &&
         a.y <= b.y + b.h + kMergeGap && b.y <= a.y + a.h + kMergeGap;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

}  // namespace

void DamageRegion::add(const Bounds& box) {
  if (box.isEmpty()) return;
  const int x0 = std::max(0, static_cast<int>(std::floor(box.xMin)));
  const int y0 = std::max(0, static_cast<int>(std::floor(box.yMin)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(box.xMax)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(box.yMax)));
  if (x1 <= x0 || y1 <= y0) return;
  SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  // A merged box may reach others it did not before: merge until none is near.
  for (auto it = rects_.begin(); it != rects_.end();) {
    if (near(*it, rect)) {
      rect = unite(*it, rect);
      rects_.erase(it);
      it = rects_.begin();
    } else {
      ++it;
    }
  }
  rects_.push_back(rect);
  if (rects_.size() > kMaxRects) {
    SDL_Rect all = rects_.front();
    for (const SDL_Rect& r : rects_) all = unite(all, r);
    rects_.assign(1, all);
  }
}

std::vector<SDL_Rect> rectsOutside(const SDL_Rect& area, const SDL_Rect& hole) {
  SDL_Rect in;
  if (!SDL_IntersectRect(&area, &hole, &in)) return {area};
  std::vector<SDL_Rect> out;
  const auto keep = [&out](int x, int y, int w, int h) {
    if (w > 0 && h > 0) out.push_back({x, y, w, h});
  };
  // Bands above and below it across the whole area, then left and right of it.
  keep(area.x, area.y, area.w, in.y - area.y);
  keep(area.x, in.y + in.h, area.w, area.y + area.h - in.y - in.h);
  keep(area.x, in.y, in.x - area.x, in.h);
  keep(in.x + in.w, in.y, area.x + area.w - in.x - in.w, in.h);
  return out;
}

}  // namespace glyphtale::platform
