/*
 * Reads the resource table and checks each row before passing it on. loadManifest() takes rows
 * from parseTsv(), turns the two size cells into numbers and compares them with the kind that the
 * path's ending implies. The first bad row throws, so a caller gets the whole list or nothing.
 */
#include "assetgen/manifest.hpp"

#include <cmath>
#include <stdexcept>

#include "assetgen/tsv_table.hpp"

namespace glyphtale::assetgen {

namespace {

bool endsWith(const std::string& s, const char* suffix) {
  std::string_view tail(suffix);
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

double parseSize(const std::string& cell, int line) {
  // Zero can stand for "no size" because a written 0 is refused below.
  if (cell == "-") return 0;
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(cell, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // The whole cell must be used up: "12px" stops after 2 of 4 characters and is refused. An empty
  // cell passes that test but leaves value at 0, and the negated comparison also catches NaN.
  if (used != cell.size() || !(value > 0))
    throw std::runtime_error("manifest line " + std::to_string(line) + ": bad size '" + cell + "'");
  return value;
}

}  // namespace

bool ManifestEntry::isImage() const {
  return endsWith(path, ".png") || endsWith(path, ".jpg");
}
bool ManifestEntry::isSound() const {
  return endsWith(path, ".mp3");
}
int ManifestEntry::pixelWidth() const {
  // Rounds to the nearest pixel, so a width of 10.25 units becomes 20.5 and then 21 pixels.
  return static_cast<int>(std::lround(width * 2));
}
int ManifestEntry::pixelHeight() const {
  return static_cast<int>(std::lround(height * 2));
}

std::vector<ManifestEntry> loadManifest(const std::filesystem::path& file) {
  std::vector<ManifestEntry> entries;
  for (const TsvRow& row : parseTsv(readTextFile(file), "path")) {
    if (row.cells.size() != 3)
      throw std::runtime_error("manifest line " + std::to_string(row.line) + ": need 3 cells");
    ManifestEntry e{row.cells[0], parseSize(row.cells[1], row.line),
                    parseSize(row.cells[2], row.line)};
    // An image with "-" for either size fails here, and so does a sound with both sizes given.
    if (e.isImage() != (e.width > 0 && e.height > 0))
      throw std::runtime_error("manifest line " + std::to_string(row.line) +
                               ": images need a size, other files none");
    if (!e.isImage() && !e.isSound())
      throw std::runtime_error("manifest line " + std::to_string(row.line) + ": unknown kind");
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace glyphtale::assetgen
