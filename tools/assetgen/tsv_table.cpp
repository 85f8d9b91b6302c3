/*
 * Cuts text into lines and each line into tab-separated cells, keeping the line number beside the
 * cells. Nothing is quoted or unescaped, and rows may differ in cell count. `readTextFile` reads
 * bytes unchanged, so `parseTsv` drops a trailing '\r' itself.
 */
#include "assetgen/tsv_table.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace glyphtale::assetgen {

std::vector<TsvRow> parseTsv(std::string_view text, std::string_view header) {
  std::vector<TsvRow> rows;
  int lineNo = 0;
  bool first = true;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    TsvRow row{lineNo, {}};
    std::size_t start = 0;
    while (true) {
      std::size_t tab = line.find('\t', start);
      // Empty cells are kept: "a\t\tb" gives "a", "" and "b". Even a line without tabs gives one
      // cell, so `front()` below has something to read.
      row.cells.emplace_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    bool isHeader = first && row.cells.front() == header;
    first = false;
    if (!isHeader) rows.push_back(std::move(row));
  }
  return rows;
}

std::string readTextFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace glyphtale::assetgen
