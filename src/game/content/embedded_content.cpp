/*
 * Finds a built-in file by its exact name in a linear scan.
 */
#include "game/content/embedded_content.hpp"

namespace glyphtale {

std::string_view embeddedContentFile(std::string_view name) {
  for (const EmbeddedFile& file : embeddedContentFiles()) {
    if (file.name == name) return file.bytes;
  }
  return {};
}

}  // namespace glyphtale
