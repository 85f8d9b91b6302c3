#pragma once

#include <string_view>
#include <vector>

namespace glyphtale {

// One text table as built into the binary: its language code and its JSON text.
struct EmbeddedTextTable {
  std::string_view code{};
  std::string_view json{};
};

// Every table of src/foundation/texts, ordered by code.
std::vector<EmbeddedTextTable> embeddedTextTables();

}  // namespace glyphtale
