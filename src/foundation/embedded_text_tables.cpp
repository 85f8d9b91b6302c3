/*
 * Pairs each embedded text file's name with its bytes, keeping the order of embeddedTextFiles.
 */
#include "foundation/embedded_text_tables.hpp"

namespace glyphtale {

std::vector<EmbeddedTextTable> embeddedTextTables() {
  std::vector<EmbeddedTextTable> tables;
  for (const EmbeddedFile& file : embeddedTextFiles()) tables.push_back({file.name, file.bytes});
  return tables;
}

}  // namespace glyphtale
