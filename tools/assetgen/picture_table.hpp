#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glyphtale::assetgen {

// One row of assets/pictures.tsv: the picture number, its emoji as UTF-8 and a short name.
struct PictureEntry {
  int number = 0;
  std::string utf8;
  std::string name;
};

// Reads the picture table (number, code points in hex separated by blanks, name). Throws on a
// malformed row or a repeated number.
std::vector<PictureEntry> loadPictureTable(const std::filesystem::path& file);

// "1F469 200D 1F373" as UTF-8; throws on anything that is not a Unicode scalar value.
std::string utf8FromCodepoints(const std::string& hexList);

}  // namespace glyphtale::assetgen
