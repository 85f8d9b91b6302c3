#include "platform/display/shapes.hpp"

namespace glyphtale::platform {

// Measures from the centre, (radius, radius) in local coordinates; the rim counts as inside.
bool Circle::containsLocal(Point p) const {
  const double dx = p.x - radius_;
  const double dy = p.y - radius_;
  return dx * dx + dy * dy <= radius_ * radius_;
}

}  // namespace glyphtale::platform
