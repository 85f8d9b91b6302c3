#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

#include "platform/backend/headless/software_canvas.hpp"
#include "platform/display/display_object.hpp"

namespace glyphtale::test_support {

// The tree drawn as the window draws it (the 320 x 568 content area at twice its size) into the
// PNG file `shot`; false when the picture could not be made.
inline bool drawScreenshot(const platform::DisplayObject& root, const platform::Files& files,
                           std::shared_ptr<const platform::FontCatalog> fonts,
                           const std::filesystem::path& shot) {
  auto canvas = platform::SoftwareCanvas::create(640, 1136, files, std::move(fonts));
  if (!canvas) return false;
  canvas->render(root, 320, 568);
  return canvas->savePng(shot);
}

// A screenshot a test made, copied for a person to look at into the folder that
// GLYPHTALE_KEEP_SCREENS names, when it is set.
inline void keepScreenshot(const std::filesystem::path& shot) {
  if (const char* folder = std::getenv("GLYPHTALE_KEEP_SCREENS")) {
    std::filesystem::copy_file(shot, std::filesystem::path(folder) / shot.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace glyphtale::test_support
