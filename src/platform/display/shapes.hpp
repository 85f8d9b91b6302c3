#pragma once

#include <memory>

#include "platform/display/display_object.hpp"

namespace glyphtale::platform {

// A filled (and optionally stroked) rectangle, anchored at its centre.
class Rect : public DisplayObject {
 public:
  Rect(double width, double height) : Rect(DisplayKind::Rect, width, height) {}
  static std::shared_ptr<Rect> create(double width, double height) {
    return std::make_shared<Rect>(width, height);
  }

  double width() const override { return width_; }
  double height() const override { return height_; }
  void setWidth(double w) override { width_ = w; }
  void setHeight(double h) override { height_ = h; }
  bool hasOwnSize() const override { return true; }
  Bounds localBox() const override { return Bounds::of(0.0, 0.0, width_, height_); }

 protected:
  Rect(DisplayKind kind, double width, double height)
      : DisplayObject(kind, true), width_(width), height_(height) {}

 private:
  double width_;
  double height_;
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
  void setCornerRadius(double r) { cornerRadius_ = r; }

 private:
  double cornerRadius_;
};

// A filled circle, anchored at its centre. Setting its width or height scales it.
class Circle : public DisplayObject {
 public:
  explicit Circle(double radius) : DisplayObject(DisplayKind::Circle, true), radius_(radius) {}
  static std::shared_ptr<Circle> create(double radius) { return std::make_shared<Circle>(radius); }

  double radius() const { return radius_; }
  void setRadius(double r) { radius_ = r; }
  Bounds localBox() const override { return Bounds::of(0.0, 0.0, 2 * radius_, 2 * radius_); }
  bool containsLocal(Point p) const override;

 private:
  double radius_;
};

}  // namespace glyphtale::platform
