#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace glyphtale::assetgen {

// One data row of a tab-separated table, with the line it came from for error messages.
struct TsvRow {
  int line = 0;
  std::vector<std::string> cells;
};

// Splits tab-separated text into rows. Blank lines and lines starting with '#' are skipped, as
// is a first row whose first cell equals `header` (tables open with their column names).
std::vector<TsvRow> parseTsv(std::string_view text, std::string_view header);

// Reads a whole file; throws std::runtime_error when it cannot be read.
std::string readTextFile(const std::filesystem::path& file);

}  // namespace glyphtale::assetgen
