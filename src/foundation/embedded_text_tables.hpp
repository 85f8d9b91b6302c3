#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/files/embedded_file.hpp"

namespace glyphtale {

// One text table as built into the binary: its language code and its JSON text.
struct EmbeddedTextTable {
  std::string_view code{};
  std::string_view json{};
};

// The files of src/foundation/texts, ordered by name.
std::span<const EmbeddedFile> embeddedTextFiles();

// Every table of src/foundation/texts, ordered by code.
std::vector<EmbeddedTextTable> embeddedTextTables();

}  // namespace glyphtale
