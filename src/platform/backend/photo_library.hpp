#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/display/screen_capture.hpp"
#include "platform/time/clock.hpp"

namespace glyphtale::platform {

// The desktop's photo library: captures go into a folder as PNG files named by the local time
// of the capture ("glyphtale-20240501-093005.png"; "-2", "-3" ... when that name is taken, so
// two captures in one second keep both).
class PhotoLibrary : public ScreenCapture {
 public:
  // Draws the screen into the given file; false when it cannot.
  using Draw = std::function<bool(const std::filesystem::path& file)>;
  // The folder is asked at every capture and made when it is missing.
  PhotoLibrary(const Clock& clock, std::function<std::filesystem::path()> folder, Draw draw);

  std::optional<std::filesystem::path> saveToPhotoLibrary() override;

 private:
  const Clock& clock_;
  std::function<std::filesystem::path()> folder_;
  Draw draw_;
};

// The user's pictures folder: $XDG_PICTURES_DIR, else what `xdg-user-dir PICTURES` names (when
// it names more than the home folder), else ~/Pictures.
std::filesystem::path userPicturesFolder();

}  // namespace glyphtale::platform
