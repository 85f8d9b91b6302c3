#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace glyphtale::platform {

// Which font file draws each font name the game asks for ("Avenir-Light", "Bebas Neue", ...).
// Read from the resource folder's "fonts.tsv": one `name<TAB>file` per line; the row named "*"
// is the app font, which draws every name the table does not list.
class FontTable {
 public:
  static constexpr std::string_view kFileName = "fonts.tsv";
  static constexpr std::string_view kAppFontKey = "*";

  // Relative file paths are taken from `baseFolder`. Malformed lines are skipped.
  static FontTable parse(std::string_view text, const std::filesystem::path& baseFolder = {});
  // A table that cannot be read is empty: every name then has no file and the text renderer
  // uses its own default.
  static FontTable load(const std::filesystem::path& file);

  // The file for a font name, else the app font's file, else an empty path.
  std::filesystem::path fileFor(std::string_view name) const;
  bool contains(std::string_view name) const { return files_.count(std::string(name)) > 0; }
  std::size_t size() const { return files_.size(); }
  // The lookup as a function, for the text renderer's font catalog; it keeps its own copy.
  std::function<std::filesystem::path(std::string_view)> resolver() const;

 private:
  std::unordered_map<std::string, std::filesystem::path> files_;
  std::filesystem::path appFont_;
};

}  // namespace glyphtale::platform
