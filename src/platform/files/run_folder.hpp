#pragma once

#include <filesystem>

namespace glyphtale::platform {

// A fresh folder under the system's temporary folder, removed with everything in it when this
// goes; for runs that must not touch the player's own documents. An empty path when none could
// be made.
class RunFolder {
 public:
  RunFolder();
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace glyphtale::platform
