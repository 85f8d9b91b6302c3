#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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

// Without an image decoder: a picture "loads" when it is a regular file under its folder's root
// (size unknown).
class FileImageProbe : public ImageProbe {
 public:
  using RootOf = std::function<std::filesystem::path(BaseFolder)>;
  explicit FileImageProbe(RootOf rootOf) : rootOf_(std::move(rootOf)) {}
  std::optional<ImageSize> probe(const std::string& file, BaseFolder folder) const override;

 private:
  RootOf rootOf_;
};

}  // namespace glyphtale::platform
