/*
 * Turns the text of a language file into a table of entries and a list of problems. Each line is
 * split at tabs and checked, and a faulty row adds a problem while reading goes on with the next
 * line. The entries own copies of their text, so the table does not depend on the buffer it was
 * read from.
 */
#include "game/content/content_table_file.hpp"

#include <charconv>
#include <optional>
#include <string>

#include "game/content/content_text.hpp"

namespace glyphtale {
namespace {

std::optional<std::vector<int>> parseIcons(std::string_view field) {
  std::vector<int> icons;
  for (std::string_view part : splitFields(field, ',')) {
    int number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // from_chars stops at the first character it cannot use, so "12x" is caught by the end test.
    // An empty part, as in "3,,5", fails too.
    if (part.empty() || error != std::errc{} || end != part.data() + part.size()) {
      return std::nullopt;
    }
    icons.push_back(number);
  }
  return icons;
}

}  // namespace

ContentTableFile parseContentTable(std::string_view language, std::string_view text) {
  ContentTableFile file;
  auto report = [&](std::string id, std::string rule, std::string detail) {
    file.problems.push_back(
        {std::string(language), std::move(id), std::move(rule), std::move(detail)});
  };
  bool headerSeen = false;
  int lineNumber = 0;
  for (std::string_view line : splitFields(text, '\n')) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::string where = "line " + std::to_string(lineNumber);
    if (!headerSeen) {
      headerSeen = true;
      if (line == contentTableHeader) continue;
      // There is no skip after this report: a first row that is not the header is still read as a
      // puzzle.
      report("", "format",
             where + ": the first row must be the header \"id<TAB>icons<TAB>word<TAB>letters\"");
    }
    const auto fields = splitFields(line, '\t');
    // The id ends at the first blank, and is taken before the field count is checked so that the
    // report can name it.
    const std::string id(fields.front().substr(0, fields.front().find(' ')));
    if (fields.size() != 4) {
      report(
          id, "format",
          where + ": " + std::to_string(fields.size()) + " fields, expected 4 separated by tabs");
      continue;
    }
    auto icons = parseIcons(fields[1]);
    if (!icons) {
      report(id, "format",
             where + ": icons \"" + std::string(fields[1]) +
                 "\" must be picture numbers separated by commas");
      continue;
    }
    const bool inserted =
        file.table
            .try_emplace(
                id, ContentEntry{std::move(*icons), std::string(fields[2]), std::string(fields[3])})
            .second;
    if (!inserted) {
      report(id, "duplicate id", where + ": the id has a row already; this one is ignored");
    }
  }
  return file;
}

}  // namespace glyphtale
