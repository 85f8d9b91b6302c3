#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/base_folder.hpp"

namespace glyphtale::platform {

struct ImageSize {
  double width = 0.0;  // 0 x 0: loads, size unknown
  double height = 0.0;
};

// Answers whether a picture file loads, and its natural size; the game asks before it shows an
// icon so that it can fall back to another one.
class ImageProbe {
 public:
  virtual ~ImageProbe() = default;
  virtual std::optional<ImageSize> probe(const std::string& file, BaseFolder folder) const = 0;
};

// Where a file of a base folder lies; nullopt for a name that is refused. Files::pathFor fits.
using FileResolver =
    std::function<std::optional<std::filesystem::path>(std::string_view name, BaseFolder folder)>;

// Without an image decoder: a picture "loads" when it is a regular file (size unknown). With no
// resolver nothing loads.
class FileImageProbe : public ImageProbe {
 public:
  explicit FileImageProbe(FileResolver resolve) : resolve_(std::move(resolve)) {}
  std::optional<ImageSize> probe(const std::string& file, BaseFolder folder) const override;

 private:
  FileResolver resolve_;
};

}  // namespace glyphtale::platform
