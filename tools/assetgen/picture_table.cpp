/*
 * Reads the numbered picture table and turns lists of hex code points into UTF-8.
 * loadPictureTable() passes the second cell of each row to utf8FromCodepoints(), which joins the
 * encoded characters into one string, so a picture may consist of several code points. Errors from
 * that step are thrown again with the file name and line added.
 */
#include "assetgen/picture_table.hpp"

#include <set>
#include <sstream>
#include <stdexcept>

#include "assetgen/tsv_table.hpp"

namespace glyphtale::assetgen {

namespace {

// Expects a value already checked to be a Unicode scalar. 0x1F469 takes the last branch and
// becomes F0 9F 91 A9.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string utf8FromCodepoints(const std::string& hexList) {
  std::istringstream in(hexList);
  std::string token;
  std::string out;
  while (in >> token) {
    std::size_t used = 0;
    unsigned long value = 0;
    try {
      value = std::stoul(token, &used, 16);
    } catch (const std::exception&) {
      used = 0;
    }
    // Surrogates, D800 to DFFF, have no UTF-8 form. The range is tested on the full unsigned long,
    // before the cast to char32_t could cut it down.
    bool scalar = value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    if (used != token.size() || !scalar) throw std::runtime_error("bad code point '" + token + "'");
    appendUtf8(out, static_cast<char32_t>(value));
  }
  // An empty or blank list never enters the loop and ends up here.
  if (out.empty()) throw std::runtime_error("no code points in '" + hexList + "'");
  return out;
}

std::vector<PictureEntry> loadPictureTable(const std::filesystem::path& file) {
  std::vector<PictureEntry> entries;
  std::set<int> seen;
  for (const TsvRow& row : parseTsv(readTextFile(file), "number")) {
    std::string where = file.filename().string() + " line " + std::to_string(row.line);
    if (row.cells.size() < 2) throw std::runtime_error(where + ": need number and code points");
    PictureEntry e;
    std::size_t used = 0;
    try {
      e.number = std::stoi(row.cells[0], &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // A cell such as "12a" fails because only 2 of its 3 characters were used. An empty cell
    // matches on length, but its number is still 0 and is refused for that.
    if (used != row.cells[0].size() || e.number < 1)
      throw std::runtime_error(where + ": bad number");
    if (!seen.insert(e.number).second) throw std::runtime_error(where + ": repeated number");
    try {
      e.utf8 = utf8FromCodepoints(row.cells[1]);
    } catch (const std::exception& err) {
      throw std::runtime_error(where + ": " + err.what());
    }
    // The name is optional and stays empty when the row has only two cells.
    if (row.cells.size() > 2) e.name = row.cells[2];
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace glyphtale::assetgen
