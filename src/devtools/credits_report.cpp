/*
 * Reports which puzzle ids lack credits, and converts a credit table to tab-separated rows and
 * such rows to table text. The report looks up plain puzzle ids, whereas creditRows strips the
 * picture prefix from the keys it meets. The rows it makes have the layout that creditsFileText
 * expects: a key, then name and site in turn.
 */
#include "devtools/credits_report.hpp"

#include <array>
#include <string_view>

namespace glyphtale {
namespace {

constexpr std::string_view kKeyPrefix = "arcade_";

// The size is tested before the list is indexed, so position 2 of a list with one credit is simply
// not found. Positions start at 1, hence the step down by one.
bool found(const ContentCredits* credits, const std::string& id, int position) {
  if (credits == nullptr) return false;
  const auto it = credits->find(id);
  if (it == credits->end() || static_cast<int>(it->second.size()) < position) return false;
  const ContentCredit& credit = it->second[static_cast<std::size_t>(position - 1)];
  return !credit.name.empty() && !credit.site.empty();
}

}  // namespace

DevReport creditsReport(const std::vector<std::string>& categories, const ContentMaster& master,
                        const ContentCredits* credits) {
  ReportText report;
  report.head("Credits: ");
  int foundCount = 0;
  int missingCount = 0;
  for (const auto& category : categories) {
    report.line("Category: " + category);
    const auto listed = master.find(category);
    // Declared outside the expression because ids may refer to it for the rest of this pass.
    const std::vector<std::string> none;
    const auto& ids = listed == master.end() ? none : listed->second;
    int categoryFound = 0;
    std::string missing;
    int categoryMissing = 0;
    for (const auto& id : ids) {
      for (int position = 1; position <= kCreditsPerId; ++position) {
        if (found(credits, id, position)) {
          ++categoryFound;
        } else {
          missing += id + "_" + std::to_string(position) + ", ";
          ++categoryMissing;
        }
      }
    }
    // The total counts credits, not ids: 10 ids with 15 credits found print "15/20 files found!"
    // and add 5 to the missing ones.
    report.line(std::to_string(categoryFound) + "/" + std::to_string(ids.size() * kCreditsPerId) +
                " files found!");
    if (categoryMissing > 0) {
      report.line("Missing:");
      report.line(missing);
    }
    report.line();
    foundCount += categoryFound;
    missingCount += categoryMissing;
  }
  // The explanation needs a loaded table. With nullptr every credit stays counted as a problem
  // instead of being excused.
  const bool findsNothing = credits != nullptr && foundCount == 0 && missingCount > 0;
  if (findsNothing) {
    report.line(
        "No credit is kept under a puzzle id: the credits are kept by picture name "
        "(arcade_<name>), so this check cannot find them.");
  }
  report.frame();
  return {report.text(), findsNothing ? 0 : missingCount};
}

std::string creditsFileText(const std::vector<std::string>& rows) {
  // Two texts per credit, so the eight cover four credits. The odd ones open a name, the even ones
  // a site.
  static constexpr std::array<std::string_view, 8> kTabs{
      " = { [1] = { name = '",   "', site = '", "' },   [2] = { name = '", "', site = '",
      "' },   [3] = { name = '", "', site = '", "' },   [4] = { name = '", "', site = '"};
  ReportText text;
  text.head("CREDITS FILE: ");
  for (const auto& source : rows) {
    // Names with an apostrophe stay inside their quotes.
    std::string row = escapeQuoted(source, '\'');
    replaceTabs(row, kTabs);
    // Closes the site quote, the last credit and the entry. A row of sun, A and B becomes sun = {
    // [1] = { name = 'A', site = 'B' },},
    text.line(row + "' },},");
  }
  text.frame();
  return text.text();
}

std::vector<std::string> creditRows(const ContentCredits& credits) {
  std::vector<std::string> rows;
  for (const auto& [key, list] : credits) {
    // A key without the prefix is kept whole.
    std::string row = key.starts_with(kKeyPrefix) ? key.substr(kKeyPrefix.size()) : key;
    for (const ContentCredit& credit : list) row += "\t" + credit.name + "\t" + credit.site;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace glyphtale
