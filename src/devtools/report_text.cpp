/*
 * Builds report text line by line and prepares strings for the generated tables.
 */
#include "devtools/report_text.hpp"

namespace glyphtale {

void ReportText::line(std::string_view text) {
  text_ += '\n';
  text_ += text;
}

void ReportText::head(std::string_view title) {
  frame();
  line(title);
  rule();
  line();
}

std::string escapeQuoted(std::string_view text, char quote) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\\' || c == quote) out += '\\';
    out += c;
  }
  return out;
}

void replaceTabs(std::string& row, std::span<const std::string_view> with) {
  std::size_t at = 0;
  for (std::string_view text : with) {
    const std::size_t tab = row.find('\t', at);
    if (tab == std::string::npos) return;
    row.replace(tab, 1, text);
    // The search resumes behind the inserted text, so a tab inside a replacement is not itself
    // replaced.
    at = tab + text.size();
  }
}

}  // namespace glyphtale
