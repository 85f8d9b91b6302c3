#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace glyphtale::platform {

// An append-only file of whole lines that stays bounded: when the next line would take it past
// `maxBytes` it becomes "<name>.1" (replacing the one before) and a new file starts. A line is
// written whole or not at all, so a full disk or a kill never leaves half a line behind.
class LineLog {
 public:
  LineLog(std::filesystem::path path, std::size_t maxBytes);

  // Appends `line` and a line feed; false when it could not.
  bool append(std::string_view line) const;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::size_t maxBytes_;
};

}  // namespace glyphtale::platform
