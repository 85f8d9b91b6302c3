#pragma once

#include <filesystem>
#include <optional>

namespace glyphtale::platform {

// Saves a picture of what the screen shows into the player's photo library, without changing
// anything on the screen. A backend that can draw installs one on the runtime.
class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  // The file written, named by the time of the capture; nothing when it could not be drawn or
  // written.
  virtual std::optional<std::filesystem::path> saveToPhotoLibrary() = 0;
};

}  // namespace glyphtale::platform
