#pragma once

#include <vector>

#include "platform/display/geometry.hpp"

namespace glyphtale::platform {

// Outlines of the filled shapes in their local coordinates, clockwise on screen. `detail` is
// roughly how many output pixels one local unit covers, so curves get enough points to look round.
std::vector<Point> rectOutline(double width, double height);
std::vector<Point> roundedRectOutline(double width, double height, double radius, double detail);
std::vector<Point> circleOutline(double radius, double detail);

// Per point, the unit direction that points out of the (convex) outline, halfway between its two
// edges' normals.
std::vector<Point> outwardNormals(const std::vector<Point>& outline);

}  // namespace glyphtale::platform
