#pragma once

#include <span>
#include <string_view>

namespace glyphtale {

// A file built into the binary (cmake/embed_files.cmake): its stem and its bytes.
struct EmbeddedFile {
  std::string_view name{};
  std::string_view bytes{};
};

}  // namespace glyphtale
