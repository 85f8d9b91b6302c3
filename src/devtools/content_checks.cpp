/*
 * Checks the game's content tables and writes the findings as text, each check returning that text
 * together with a number of problems. The checks share no state: each builds its own ReportText,
 * walks the lists it was given in their order, and collects what is missing before printing it.
 * Categories without a list in the master count as empty. The returned number is not always the
 * number of lines listed, since the picture check reports zero when it finds no picture at all.
 */
#include "devtools/content_checks.hpp"

#include <map>

#include "platform/text/utf8.hpp"

namespace glyphtale {
namespace {

// Compared with the length after spaces are removed, so "ICE CREAM" counts as 8. A word of exactly
// 14 still passes.
constexpr int kMaxWordLetters = 14;
// A filler text must be longer than this, counted in bytes.
constexpr std::size_t kMinLettersBytes = 12;

// The result is a reference, so the fallback has to be static: a local empty vector would be gone
// before the caller could read it.
const std::vector<std::string>& idsOf(const ContentMaster& master, const std::string& category) {
  static const std::vector<std::string> none;
  const auto it = master.find(category);
  return it == master.end() ? none : it->second;
}

// Every name followed by ", ", on one line.
std::string listLine(const std::vector<std::string>& names) {
  std::string line;
  for (const auto& name : names) line += name + ", ";
  return line;
}

void idList(ReportText& report, std::string_view title, const std::vector<std::string>& ids) {
  report.line(title);
  for (const auto& id : ids) report.line(id);
  report.line();
}

}  // namespace

// Every id goes through three separate tests, for word, pictures and letters, and each failure
// adds one problem. An id without an entry fails all three, so with no table at all 5 ids give 15
// problems and "Content: 0/5".
DevReport contentReport(std::string_view language, const std::vector<std::string>& ids,
                        const ContentTable* table) {
  ReportText report;
  report.head("Debug report: " + std::string(language));
  report.line("CATEGORY: arcade");
  report.line();
  const int total = static_cast<int>(ids.size());
  int content = 0;
  int pictures = 0;
  int letters = 0;
  int problems = 0;
  std::vector<std::string> missingWords, missingHints, fewLetters;
  for (const auto& id : ids) {
    const ContentEntry* entry = nullptr;
    if (table != nullptr) {
      const auto it = table->find(id);
      if (it != table->end()) entry = &it->second;
    }
    if (entry != nullptr) {
      // Works on a copy so that the entry's own word, blanks included, can still be printed. A
      // word made only of spaces ends up with length 0 and fails.
      std::string withoutBlanks = entry->word;
      std::erase(withoutBlanks, ' ');
      const std::size_t length = platform::utf8::length(withoutBlanks);
      if (length < 1 || length > kMaxWordLetters) {
        // Printed at once, so words of a bad length stand above the problem banner, while their
        // ids appear in the list of missing words below it.
        report.line(entry->word);
        missingWords.push_back(id);
        ++problems;
      } else {
        // A word that fails its length is listed as missing, so it is not counted as present.
        ++content;
      }
    } else {
      missingWords.push_back(id);
      ++problems;
    }
    if (entry != nullptr && entry->icons.size() > 1) {
      ++pictures;
    } else {
      missingHints.push_back(id);
      ++problems;
    }
    // Because bytes are counted, the alphabet matters: 13 Latin letters are needed to pass, but 7
    // Cyrillic letters, at two bytes each in UTF-8, already make 14.
    if (entry != nullptr && entry->letters.size() > kMinLettersBytes) {
      ++letters;
    } else {
      fewLetters.push_back(id);
      ++problems;
    }
  }
  if (problems > 0) {
    report.line("******* PROBLEM FOUND *******");
    report.line();
  }
  // Each id either raises a counter or joins the matching list, so a counter below total means
  // that its list has something to print.
  if (content != total) idList(report, "Missing words:", missingWords);
  if (pictures != total) idList(report, "Missing hints:", missingHints);
  if (letters != total) idList(report, "Words with not enough letters:", fewLetters);
  const std::string of = "/" + std::to_string(total);
  report.line("Content: " + std::to_string(content) + of +
              " (Letter combos: " + std::to_string(letters) + of + ")");
  report.line("Problems found: " + std::to_string(problems));
  report.rule();
  report.line();
  report.frame();
  return {report.text(), problems};
}

DevReport textKeysReport(const TextTables& languages,
                         const std::vector<std::string>& languageList) {
  std::vector<std::string> keys;
  // English alone decides which keys are expected. Without an English table there are no keys, and
  // every language then reports 0 problems. Keys that exist only in another language are not
  // noticed.
  if (const auto en = languages.find("en"); en != languages.end()) {
    for (const auto& [key, text] : en->second) keys.push_back(key);
  }
  ReportText report;
  report.head("TEXTKEYS: ");
  int problems = 0;
  for (const auto& code : languageList) {
    const auto table = languages.find(code);
    std::vector<std::string> missing;
    for (const auto& key : keys) {
      // A listed language without a table misses every key. A key with an empty text still counts
      // as present, since only its existence is tested.
      if (table == languages.end() || !table->second.contains(key)) missing.push_back(key);
    }
    report.line(code + ": ");
    report.line("Problems: " + std::to_string(missing.size()));
    report.line(listLine(missing));
    report.line();
    problems += static_cast<int>(missing.size());
  }
  report.frame();
  return {report.text(), problems};
}

DevReport imagesReport(const std::vector<std::string>& categories, const ContentMaster& master,
                       const PictureLoads& loads) {
  ReportText report;
  report.head("Image report: ");
  int found = 0;
  int missingCount = 0;
  for (const auto& category : categories) {
    report.line("Category: " + category);
    const auto& ids = idsOf(master, category);
    int categoryFound = 0;
    std::vector<std::string> missing;
    for (const auto& id : ids) {
      if (loads(category, id)) {
        ++categoryFound;
      } else {
        // The suffix appears only in the report; the lookup above was made with the bare id.
        missing.push_back(id + "_1");
      }
    }
    report.line(std::to_string(categoryFound) + "/" + std::to_string(ids.size()) + " files found!");
    if (!missing.empty()) {
      report.line("Missing:");
      report.line(listLine(missing));
    }
    report.line();
    found += categoryFound;
    missingCount += static_cast<int>(missing.size());
  }
  // Judged over all categories together. With 40 ids and no picture found the result is 0
  // problems, but a single find makes the other 39 count.
  const bool findsNothing = found == 0 && missingCount > 0;
  if (findsNothing) {
    report.line(
        "No picture is named after a puzzle id: the pictures are named by number "
        "(content/arcade/<number>.png), so this check cannot find them.");
  }
  report.frame();
  return {report.text(), findsNothing ? 0 : missingCount};
}

DevReport doublesReport(const std::vector<std::string>& categories, const ContentMaster& master) {
  ReportText report;
  report.head("Doubles: ");
  // Lives outside the category loop, so an id repeated in another category is caught as well.
  std::map<std::string, int> seen;
  int doubles = 0;
  for (const auto& category : categories) {
    report.line("Category: " + category);
    for (const auto& id : idsOf(master, category)) {
      // The first sighting brings the count to 1 and passes; each later one is reported. An id
      // that stands three times therefore adds two doubles.
      if (++seen[id] > 1) {
        report.line("DOUBLE FOUND: " + id);
        ++doubles;
      }
    }
    report.line();
  }
  report.frame();
  return {report.text(), doubles};
}

}  // namespace glyphtale
