#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace glyphtale {

// Text key to text, for one language.
using TextTable = std::map<std::string, std::string, std::less<>>;
// Language code to its table.
using TextTables = std::map<std::string, TextTable, std::less<>>;

// A table from its JSON form, an object of texts; nothing when the text is not such an object.
std::optional<TextTable> decodeTextTable(std::string_view json);

// Every table built into the binary. A table that does not decode is left out (the build's
// tests make sure none is).
TextTables builtInTextTables();

}  // namespace glyphtale
