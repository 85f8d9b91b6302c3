/*
 * Reads the picture table, one numbered emoji with its name per row, into a map searched by
 * number. A row with a wrong field count, an unusable number or bad code points is dropped, while
 * a faulty name or a repeated emoji is reported and the row kept. The problem list is optional,
 * and the same rows are kept without it.
 */
#include "game/content/picture_set.hpp"

#include <charconv>
#include <set>

#include "game/content/content_text.hpp"
#include "game/content/embedded_content.hpp"

namespace glyphtale {
namespace {

// True only if the whole text is a number in the given base. In base 16 "1F600" passes, but
// "0x1F600" stops at the "x" and fails, as does a value too large for the type.
template <typename Number>
bool parseNumber(std::string_view text, Number& value, int base) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

bool isScalarValue(std::uint32_t cp) {
  // D800 to DFFF are UTF-16 surrogates, which are not characters by themselves.
  return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

}  // namespace

PictureSet PictureSet::parse(std::string_view text, std::vector<ContentProblem>* problems) {
  PictureSet set;
  auto report = [&](std::string id, std::string rule, std::string detail) {
    if (problems)
      problems->push_back({"pictures", std::move(id), std::move(rule), std::move(detail)});
  };
  std::set<std::vector<char32_t>> seenEmoji;
  std::set<std::string> seenNames;
  bool headerSeen = false;
  int lineNumber = 0;
  for (std::string_view line : splitFields(text, '\n')) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const std::string where = "line " + std::to_string(lineNumber);
    if (!headerSeen) {
      headerSeen = true;
      if (line == header) continue;
      report("", "format", where + ": the first row must be the header");
    }
    const auto fields = splitFields(line, '\t');
    if (fields.size() != 3) {
      report(std::string(fields.front()), "format",
             where + ": expected 3 fields separated by tabs");
      continue;
    }
    Picture picture;
    if (!parseNumber(fields[0], picture.number, 10)) {
      report(std::string(fields[0]), "format", where + ": the number is not a whole number");
      continue;
    }
    const std::string id = std::to_string(picture.number);
    // One above the highest number kept so far. After 5, a row numbered 8 is kept and 6 to 7 are
    // reported missing; a 6 after that is ignored. A row dropped further down leaves a gap too,
    // which the next good row reports.
    const int expected = set.pictures_.empty() ? 1 : set.pictures_.rbegin()->first + 1;
    if (picture.number < expected || picture.number > maxNumber) {
      report(id, "numbering",
             where + ": numbers rise from 1 to at most " + std::to_string(maxNumber) +
                 "; this row is ignored");
      continue;
    }
    if (picture.number != expected) {
      report(id, "numbering",
             where + ": numbers " + std::to_string(expected) + " to " +
                 std::to_string(picture.number - 1) + " are missing");
    }
    bool valid = !fields[1].empty();
    for (std::string_view hex : splitFields(fields[1], ' ')) {
      std::uint32_t cp = 0;
      // After the first bad part the others are not parsed and count as 0, which does no harm as
      // the row is dropped.
      valid = valid && parseNumber(hex, cp, 16) && isScalarValue(cp);
      picture.codepoints.push_back(cp);
    }
    if (!valid) {
      report(id, "codepoints",
             where + ": \"" + std::string(fields[1]) +
                 "\" must be hex code points separated by single blanks");
      continue;
    }
    picture.name = std::string(fields[2]);
    if (picture.name.empty() || !seenNames.insert(picture.name).second) {
      report(id, "name", where + ": the name must be present and unique");
    }
    if (!seenEmoji.insert(picture.codepoints).second) {
      report(id, "duplicate", where + ": the same emoji has another number already");
    }
    // The number is above those in the map, so this insertion cannot meet an existing key.
    set.pictures_.emplace(picture.number, std::move(picture));
  }
  return set;
}

PictureSet PictureSet::builtIn(std::vector<ContentProblem>* problems) {
  return parse(embeddedContentFile("pictures"), problems);
}

const Picture* PictureSet::find(int number) const {
  const auto it = pictures_.find(number);
  return it == pictures_.end() ? nullptr : &it->second;
}

}  // namespace glyphtale
