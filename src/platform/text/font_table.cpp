/*
 * Turns tab-separated text into a lookup from font name to file path. `load` hands the whole file
 * to `parse`, with the file's own folder as the base for relative paths. The app font is kept
 * apart from the named entries, and `fileFor` falls back to it.
 */
#include "platform/text/font_table.hpp"

#include <fstream>
#include <sstream>

namespace glyphtale::platform {

FontTable FontTable::parse(std::string_view text, const std::filesystem::path& baseFolder) {
  FontTable table;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // Without a final newline this lands one past the size, which ends the loop.
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t tab = line.find('\t');
    if (line.empty() || line.front() == '#' || tab == std::string_view::npos || tab == 0) continue;
    std::string name(line.substr(0, tab));
    // Only the first tab separates; later ones belong to the path.
    std::filesystem::path file(std::string(line.substr(tab + 1)));
    if (file.empty() || name == "name") continue;  // the header row
    if (file.is_relative()) file = baseFolder / file;
    // When a name occurs twice, the later row wins.
    if (name == kAppFontKey)
      table.appFont_ = file;
    else
      table.files_[name] = file;
  }
  return table;
}

FontTable FontTable::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), file.parent_path());
}

std::filesystem::path FontTable::fileFor(std::string_view name) const {
  auto found = files_.find(std::string(name));
  return found != files_.end() ? found->second : appFont_;
}

std::function<std::filesystem::path(std::string_view)> FontTable::resolver() const {
  return [table = *this](std::string_view name) { return table.fileFor(name); };
}

}  // namespace glyphtale::platform
