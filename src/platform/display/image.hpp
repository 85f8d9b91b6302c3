#pragma once

#include <memory>
#include <string>

#include "platform/display/sized_object.hpp"
#include "platform/files/base_folder.hpp"

namespace glyphtale::platform {

// A picture file shown at a given size, anchored at its centre. The fill colour tints it
// (multiplies), so white is the picture as it is. Whether the file loads is the renderer's
// business; ask an ImageProbe beforehand to pick another file.
class Image : public SizedObject {
 public:
  Image(std::string file, BaseFolder folder, double width, double height)
      : SizedObject(DisplayKind::Image, width, height), file_(std::move(file)), folder_(folder) {}
  static std::shared_ptr<Image> create(std::string file, BaseFolder folder, double width,
                                       double height) {
    return std::make_shared<Image>(std::move(file), folder, width, height);
  }

  // Relative to the base folder, e.g. "images/x_btn.png".
  const std::string& file() const { return file_; }
  BaseFolder baseFolder() const { return folder_; }

 private:
  std::string file_;
  BaseFolder folder_;
};

}  // namespace glyphtale::platform
