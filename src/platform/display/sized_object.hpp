#pragma once

#include "platform/display/display_object.hpp"

namespace glyphtale::platform {

// An object whose box is a size of its own ([0,w]x[0,h]), anchored at its centre: setting its
// width or height resizes it rather than scaling it.
class SizedObject : public DisplayObject {
 public:
  double width() const override { return width_; }
  double height() const override { return height_; }
  void setWidth(double w) override { assign(width_, w); }
  void setHeight(double h) override { assign(height_, h); }
  bool hasOwnSize() const override { return true; }
  Bounds localBox() const override { return Bounds::of(0.0, 0.0, width_, height_); }

 protected:
  SizedObject(DisplayKind kind, double width, double height)
      : DisplayObject(kind, true), width_(width), height_(height) {}

 private:
  double width_;
  double height_;
};

}  // namespace glyphtale::platform
