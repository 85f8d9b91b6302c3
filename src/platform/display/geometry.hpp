#pragma once

#include <algorithm>
#include <cmath>

namespace glyphtale::platform {

struct Point {
  double x = 0.0;
  double y = 0.0;

  friend constexpr bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned box. An empty box (nothing inside yet) has isEmpty() true; uniting with it
// gives the other box.
struct Bounds {
  double xMin = 0.0;
  double yMin = 0.0;
  double xMax = 0.0;
  double yMax = 0.0;
  bool empty = true;

  friend constexpr bool operator==(const Bounds&, const Bounds&) = default;

  static constexpr Bounds of(double x0, double y0, double x1, double y1) {
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), false};
  }
  constexpr bool isEmpty() const { return empty; }
  constexpr double width() const { return empty ? 0.0 : xMax - xMin; }
  constexpr double height() const { return empty ? 0.0 : yMax - yMin; }
  constexpr bool contains(Point p) const {
    return !empty && p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax;
  }
  // A point that is not finite (an object placed at NaN or infinity) is left out, so that it
  // cannot spread to the bounds, and through a group's anchor to the siblings it holds.
  constexpr void include(Point p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    if (empty) {
      *this = of(p.x, p.y, p.x, p.y);
      return;
    }
    xMin = std::min(xMin, p.x);
    yMin = std::min(yMin, p.y);
    xMax = std::max(xMax, p.x);
    yMax = std::max(yMax, p.y);
  }
  constexpr void unite(const Bounds& o) {
    if (o.empty) return;
    include({o.xMin, o.yMin});
    include({o.xMax, o.yMax});
  }
};

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty (y grows downwards).
struct Affine {
  double a = 1.0;
  double b = 0.0;
  double c = 0.0;
  double d = 1.0;
  double tx = 0.0;
  double ty = 0.0;

  constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The map that applies `inner` first, then this one.
  constexpr Affine operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  constexpr double determinant() const { return a * d - b * c; }
  // Undefined for a singular map (a zero scale); callers check determinant() first.
  constexpr Affine inverse() const {
    const double det = determinant();
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  // The box that holds the image of `box` under this map.
  constexpr Bounds applyBox(const Bounds& box) const {
    Bounds out;
    if (box.empty) return out;
    out.include(apply({box.xMin, box.yMin}));
    out.include(apply({box.xMax, box.yMin}));
    out.include(apply({box.xMin, box.yMax}));
    out.include(apply({box.xMax, box.yMax}));
    return out;
  }
};

}  // namespace glyphtale::platform
