#pragma once

#include <span>
#include <string>
#include <string_view>

namespace glyphtale {

// A report of the developer tools, built as the report file expects it: every line is added as
// a line break followed by the line, so the finished text begins with a line break.
class ReportText {
 public:
  void line(std::string_view text = {});
  // The first and last line of a report: 46 hyphen-minus characters.
  void frame() { line(std::string(46, '-')); }
  // Under a report's title: 47 underscores.
  void rule() { line(std::string(47, '_')); }
  // The frame, the title, the rule and an empty line.
  void head(std::string_view title);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// A finished report and how many problems it found.
struct DevReport {
  std::string text;
  int problems = 0;
};

// The text with a backslash before every backslash and every `quote`, so that it stands
// inside that quote in a generated table.
std::string escapeQuoted(std::string_view text, char quote);

// Replaces the tabs of `row` one after another, the first remaining one each time, by the texts
// in order; a row with fewer tabs gets fewer replacements, and further tabs stay.
void replaceTabs(std::string& row, std::span<const std::string_view> with);

}  // namespace glyphtale
