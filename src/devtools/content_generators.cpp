/*
 * Writes content tables as source text, from a category list, from two parallel lists or from
 * tab-separated rows. The three generators open with the same table head, add an entry per puzzle
 * and close the brace themselves. Each written entry takes one fresh draw of filler letters, so
 * skipped items use up no draw. sourceRows goes the other way and turns an existing table into the
 * rows that contentFileLangText reads.
 */
#include "devtools/content_generators.hpp"

#include <array>

#include "devtools/report_text.hpp"
#include "foundation/text_case.hpp"

namespace glyphtale {
namespace {

std::string quoted(std::string_view text) {
  return '"' + escapeQuoted(text, '"') + '"';
}

// Leaves the outer brace open; every caller has to write the closing line after its entries.
ReportText tableHead(std::string_view language) {
  ReportText table;
  table.line("contentNames[" + quoted(language.empty() ? "INSERTLANGUAGEHERE" : language) +
             "] = {");
  table.line();
  return table;
}

// The pictures, the answer, and up to six further fields of a source row.
constexpr std::array<std::string_view, 8> kRowTabs{" = {\n      icons = {",
                                                   "},\n      word = \"",
                                                   "\", \"",
                                                   "\", \"",
                                                   "\", \"",
                                                   "\", \"",
                                                   "\", \"",
                                                   "\", \""};

}  // namespace

std::string contentFileText(std::string_view language, const std::vector<std::string>& categories,
                            const ContentMaster& master, const DrawFillers& draw) {
  ReportText table = tableHead(language);
  for (const auto& category : categories) {
    table.line("\t-- " + makeUppercase(category));
    const auto ids = master.find(category);
    // A category that the master does not know keeps its heading comment but gets no entries.
    if (ids == master.end()) continue;
    for (const auto& id : ids->second) {
      table.line("\t" + id + " = {");
      table.line("\t\tword = " + quoted(id) + ",");
      table.line("\t\tletters = " + quoted(draw()) + ",");
      table.line("\t},");
      table.line();
    }
  }
  table.line("}");
  return table.text();
}

std::string contentFileLang222Text(std::string_view language, const std::vector<std::string>& ids,
                                   const std::vector<std::string>& words, const DrawFillers& draw) {
  ReportText table = tableHead(language);
  // Entries are paired by index and the longer list's surplus is ignored. An empty text on either
  // side drops that position without shifting the rest: ids cat, "", dog with words CAT, X, DOG
  // give cat and dog.
  for (std::size_t i = 0; i < ids.size() && i < words.size(); ++i) {
    if (ids[i].empty() || words[i].empty()) continue;
    const std::string word = quoted(words[i]);
    table.line("\t" + ids[i] + " = {");
    table.line("\t\ticons = " + word + ",");
    table.line("\t\tword = " + word + ",");
    table.line("\t\tletters = " + quoted(draw()) + ",");
    table.line("\t},");
    table.line();
  }
  table.line("}");
  return table.text();
}

std::string contentFileLangText(std::string_view language, const std::vector<std::string>& rows,
                                const DrawFillers& draw) {
  ReportText table = tableHead(language);
  for (const auto& source : rows) {
    std::string row;
    for (char c : source) {
      if (c != '[' && c != ']') row += c;
    }
    // Escaping must come before the tabs are replaced, because the replacement texts bring in
    // quotes of their own that have to stay unescaped.
    row = escapeQuoted(row, '"');
    replaceTabs(row, kRowTabs);
    // Closes the quote that the last replaced tab opened. A row of cat, 1,2 and CAT becomes cat =
    // { icons = {1,2}, word = "CAT", letters= "..."}, spread over several lines.
    table.line(row + "\",\n      letters= \"" + escapeQuoted(draw(), '"') + "\"},");
  }
  table.line();
  table.line("}");
  return table.text();
}

std::vector<std::string> sourceRows(const ContentTable& table,
                                    const std::vector<std::string>& ids) {
  std::vector<std::string> rows;
  for (const auto& id : ids) {
    const auto it = table.find(id);
    if (it == table.end()) continue;
    std::string icons;
    for (int number : it->second.icons) {
      // The comma goes before every number except the first, so icons 3 and 17 become "3,17".
      icons += (icons.empty() ? "" : ",") + std::to_string(number);
    }
    rows.push_back(id + "\t" + icons + "\t" + it->second.word);
  }
  return rows;
}

}  // namespace glyphtale
