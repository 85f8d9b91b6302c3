#pragma once

#include <memory>
#include <string>

#include "platform/display/display_object.hpp"
#include "platform/files/base_folder.hpp"

namespace glyphtale::platform {

// A picture file shown at a given size, anchored at its centre. The fill colour tints it
// (multiplies), so white is the picture as it is. Whether the file loads is the renderer's
// business; ask an ImageProbe beforehand to pick another file.
class Image : public DisplayObject {
 public:
  Image(std::string file, BaseFolder folder, double width, double height)
      : DisplayObject(DisplayKind::Image, true),
        file_(std::move(file)),
        folder_(folder),
        width_(width),
        height_(height) {}
  static std::shared_ptr<Image> create(std::string file, BaseFolder folder, double width,
                                       double height) {
    return std::make_shared<Image>(std::move(file), folder, width, height);
  }

  // Relative to the base folder, e.g. "images/x_btn.png".
  const std::string& file() const { return file_; }
  BaseFolder baseFolder() const { return folder_; }

  double width() const override { return width_; }
  double height() const override { return height_; }
  void setWidth(double w) override { width_ = w; }
  void setHeight(double h) override { height_ = h; }
  bool hasOwnSize() const override { return true; }
  Bounds localBox() const override { return Bounds::of(0.0, 0.0, width_, height_); }

 private:
  std::string file_;
  BaseFolder folder_;
  double width_;
  double height_;
};

}  // namespace glyphtale::platform
