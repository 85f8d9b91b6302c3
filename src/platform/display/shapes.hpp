/*
 * Defines the basic shapes, which hold only geometry; fill, stroke and placement come from the
 * base class. Rectangles store a width and height that can be set directly, while a circle stores
 * its radius and derives its box from it.
 */
#pragma once

#include <memory>

#include "platform/display/display_object.hpp"
#include "platform/display/sized_object.hpp"

namespace glyphtale::platform {

// A filled (and optionally stroked) rectangle, anchored at its centre.
class Rect : public SizedObject {
 public:
  Rect(double width, double height) : Rect(DisplayKind::Rect, width, height) {}
  static std::shared_ptr<Rect> create(double width, double height) {
    return std::make_shared<Rect>(width, height);
  }

 protected:
  // Lets a subclass report its own kind, which the renderer switches on.
  Rect(DisplayKind kind, double width, double height) : SizedObject(kind, width, height) {}
};

// A rectangle with rounded corners.
class RoundedRect : public Rect {
 public:
  RoundedRect(double width, double height, double cornerRadius)
      : Rect(DisplayKind::RoundedRect, width, height), cornerRadius_(cornerRadius) {}
  static std::shared_ptr<RoundedRect> create(double width, double height, double cornerRadius) {
    return std::make_shared<RoundedRect>(width, height, cornerRadius);
  }

  double cornerRadius() const { return cornerRadius_; }
  // Stored as given, with no limit against the width or height.
  void setCornerRadius(double r) { assign(cornerRadius_, r); }

 private:
  double cornerRadius_;
};

// A filled circle, anchored at its centre. Setting its width or height scales it.
class Circle : public DisplayObject {
 public:
  explicit Circle(double radius) : DisplayObject(DisplayKind::Circle, true), radius_(radius) {}
  static std::shared_ptr<Circle> create(double radius) { return std::make_shared<Circle>(radius); }

  double radius() const { return radius_; }
  void setRadius(double r) { assign(radius_, r); }
  // Radius 10 gives a 20x20 box from the origin. setWidth(40) then sets xScale to 2 and leaves the
  // radius at 10.
  Bounds localBox() const override { return Bounds::of(0.0, 0.0, 2 * radius_, 2 * radius_); }
  bool containsLocal(Point p) const override;

 private:
  double radius_;
};

}  // namespace glyphtale::platform
