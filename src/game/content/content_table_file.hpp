#pragma once

#include <string_view>
#include <vector>

#include "game/content/content_catalogue.hpp"

namespace glyphtale {

// The header line every language file starts with.
inline constexpr std::string_view contentTableHeader = "id\ticons\tword\tletters";

struct ContentTableFile {
  ContentTable table;
  std::vector<ContentProblem> problems;
};

// Reads one language file: a header line, then one row per puzzle, four fields separated by tabs
// (id, comma-separated picture numbers, answer, filler letters). Blank lines and lines starting
// with "#" are skipped. A row that cannot be read is reported and left out; when an id comes
// twice, the first row counts.
ContentTableFile parseContentTable(std::string_view language, std::string_view text);

}  // namespace glyphtale
