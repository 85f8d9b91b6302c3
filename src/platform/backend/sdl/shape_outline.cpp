/*
 * Builds closed outlines as point lists, with the last point joining back to the first, and finds
 * a unit outward direction at each point. Curves are split finely enough for their size in pixels,
 * which the caller gives through `detail` as pixels per unit.
 */
#include "platform/backend/sdl/shape_outline.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glyphtale::platform {

namespace {

int segmentsFor(double radiusPixels, double turn) {
  // About one point every three pixels of arc, at least a few per quarter.
  const double arc = std::abs(radiusPixels) * turn;
  // A radius of 20 pixels over a quarter turn has an arc of about 31.4, giving 11 segments.
  return std::clamp(static_cast<int>(std::ceil(arc / 3.0)), 3, 64);
}

void addArc(std::vector<Point>& out, Point centre, double radius, double from, int segments) {
  // Both ends are included; the straight sides arise between one arc's last point and the next
  // arc's first.
  for (int i = 0; i <= segments; ++i) {
    const double t = from + (std::numbers::pi / 2) * i / segments;
    out.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
  }
}

}  // namespace

std::vector<Point> rectOutline(double width, double height) {
  return {{0, 0}, {width, 0}, {width, height}, {0, height}};
}

std::vector<Point> roundedRectOutline(double width, double height, double radius, double detail) {
  const double r = std::clamp(radius, 0.0, std::min(width, height) / 2);
  if (r <= 0.0) return rectOutline(width, height);
  const int n = segmentsFor(r * detail, std::numbers::pi / 2);
  std::vector<Point> out;
  out.reserve(4 * (n + 1));
  constexpr double kPi = std::numbers::pi;
  addArc(out, {width - r, r}, r, -kPi / 2, n);
  addArc(out, {width - r, height - r}, r, 0, n);
  addArc(out, {r, height - r}, r, kPi / 2, n);
  addArc(out, {r, r}, r, kPi, n);
  return out;
}

std::vector<Point> circleOutline(double radius, double detail) {
  const int n = 4 * segmentsFor(radius * detail, std::numbers::pi / 2);
  std::vector<Point> out;
  out.reserve(n);
  // Stops before the full turn, which would repeat the first point.
  for (int i = 0; i < n; ++i) {
    const double t = 2 * std::numbers::pi * i / n;
    out.push_back({radius + radius * std::cos(t), radius + radius * std::sin(t)});
  }
  return out;
}

std::vector<Point> outwardNormals(const std::vector<Point>& outline) {
  const std::size_t n = outline.size();
  std::vector<Point> normals(n);
  if (n < 3) return normals;
  // Which side is out depends on the winding, which a mirroring transform may have flipped.
  double area = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const Point& a = outline[i];
    const Point& b = outline[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  // Twice the signed area is positive for rectOutline's order with positive sizes, where the top
  // edge then gets (0, -1).
  const double side = area >= 0 ? 1.0 : -1.0;
  auto edgeNormal = [&](const Point& a, const Point& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    // Repeated points, as where two corner arcs meet, add nothing, so the other edge alone
    // decides.
    if (len <= 0.0) return Point{};
    return Point{side * dy / len, -side * dx / len};
  };
  for (std::size_t i = 0; i < n; ++i) {
    const Point in = edgeNormal(outline[(i + n - 1) % n], outline[i]);
    const Point out = edgeNormal(outline[i], outline[(i + 1) % n]);
    const double x = in.x + out.x;
    const double y = in.y + out.y;
    const double len = std::hypot(x, y);
    // Opposite edge normals cancel out, and dividing by that length would blow up, so the outgoing
    // edge's normal is used.
    normals[i] = len > 1e-9 ? Point{x / len, y / len} : out;
  }
  return normals;
}

}  // namespace glyphtale::platform
