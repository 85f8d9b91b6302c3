/*
 * Decodes the embedded JSON texts into one lookup table per language code.
 */
#include "foundation/text_tables.hpp"

#include "foundation/embedded_text_tables.hpp"
#include "platform/json/json_codec.hpp"

namespace glyphtale {

std::optional<TextTable> decodeTextTable(std::string_view json) {
  const auto document = platform::decodeJson(json);
  if (!document || !document->is_object()) return std::nullopt;
  TextTable table;
  for (const auto& [key, text] : document->items()) {
    // One value that is not a string rejects the whole table, so a language is never half loaded.
    // An empty object still gives an empty table.
    if (!text.is_string()) return std::nullopt;
    table.emplace(key, text.get<std::string>());
  }
  return table;
}

TextTables builtInTextTables() {
  TextTables tables;
  for (const EmbeddedTextTable& embedded : embeddedTextTables()) {
    // A code left out here is one that Texts::set refuses to switch to.
    if (auto table = decodeTextTable(embedded.json)) {
      tables.emplace(embedded.code, std::move(*table));
    }
  }
  return tables;
}

}  // namespace glyphtale
