/*
 * Checks the loaded puzzles against the content rules and gathers what it finds as a list of
 * problems, without changing the content. validateLoadedContent() starts from the load problems,
 * adds those of the picture table and calls validateContent(), which checks the master lists and
 * then each language. For one language, validateContentTable() passes the entries to TableCheck
 * one at a time and meanwhile collects answers and pictures, to find repeats across puzzles. Most
 * failed checks do not stop the next one, so a single entry can give several problems.
 */
#include "game/content/content_validator.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "game/content/letter_bags.hpp"
#include "platform/text/utf8.hpp"

namespace glyphtale {
namespace {

namespace utf8 = platform::utf8;

// Separators an answer may hold between words; the puzzle screen places them in advance.
bool isWordSeparator(std::string_view c) {
  return c == " " || c == "-" || c == "'";
}

// Everything the puzzle screen leaves out of the keyboard.
bool isScreenSeparator(std::string_view c) {
  // The size test comes first: it keeps front() from an empty string and a multi-byte character
  // from being judged by its first byte.
  return c.size() == 1 && std::string_view(" !?,-'.").find(c.front()) != std::string_view::npos;
}

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

std::string quoted(std::string_view text) {
  std::string out(1, '"');
  out.append(text).push_back('"');
  return out;
}

// The number of a well-formed puzzle id, "no1" .. "no300".
std::optional<int> puzzleNumber(std::string_view id) {
  // The length is tested before id[2] is read. A leading zero is refused, so "no017" cannot pass
  // as a second spelling of "no17".
  if (id.size() < 3 || id.substr(0, 2) != "no" || id[2] == '0') return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(id.data() + 2, id.data() + id.size(), number);
  // The end test refuses "no17x", where the number stops before the text does; the last test
  // refuses "no301".
  if (error != std::errc{} || end != id.data() + id.size() || number > contentPuzzleCount) {
    return std::nullopt;
  }
  return number;
}

// The 14 keyboard characters: the answer's own letters first, then the fillers.
std::vector<std::string> keyboardOf(const ContentEntry& entry) {
  std::vector<std::string> keys;
  for (auto& c : utf8::characters(entry.word)) {
    if (!isScreenSeparator(c)) keys.push_back(std::move(c));
  }
  for (auto& c : utf8::characters(entry.letters)) keys.push_back(std::move(c));
  // This only ever shortens the list. "ice cream" puts 8 letters first, so 6 fillers follow; an
  // answer with more than 14 characters to type loses its last ones here, which keyboard() then
  // notices.
  keys.resize(std::min<std::size_t>(keys.size(), ContentLimits::keyboardSize));
  return keys;
}

// Checks single entries of one language, adding to a problem list that belongs to the caller. The
// language text, the picture set and the list are referred to, not copied, so they must outlive
// the object.
class TableCheck {
 public:
  TableCheck(std::string_view language, const PictureSet& pictures,
             std::vector<ContentProblem>& problems)
      : language_(language), pictures_(pictures), problems_(problems), bag_(letterBag(language)) {}

  void entry(const std::string& id, const ContentEntry& entry) {
    id_ = id;
    word(entry.word);
    letters(entry.letters);
    icons(entry.icons);
    keyboard(entry);
  }

 private:
  void report(std::string rule, std::string detail) {
    problems_.push_back({std::string(language_), id_, std::move(rule), std::move(detail)});
  }

  void word(const std::string& word) {
    // Nothing further is checked in a word that is not valid UTF-8, since the steps below have to
    // split it into characters.
    if (!utf8::isValid(word)) return report("utf-8", "the word is not valid UTF-8");
    if (utf8::normalizeNfc(word) != word) {
      report("nfc", "the word " + quoted(word) + " is not in composed form (NFC)");
    }
    const std::string extra(contentExtraLetters(language_));
    std::vector<std::string> upper, foreign, other;
    int letters = 0;
    int withoutBlanks = 0;
    bool separatorsOk = true;
    std::string previous;
    // A decomposed letter is reported as such (nfc), not as a foreign one.
    for (const auto& c : utf8::characters(utf8::normalizeNfc(word))) {
      const bool separator = isWordSeparator(c);
      if (separator) {
        // A separator is wrong at the start of the word or straight after another one, and once
        // the flag is false it stays so.
        separatorsOk = separatorsOk && !previous.empty() && !isWordSeparator(previous);
      } else if (isScreenSeparator(c)) {
        other.push_back(quoted(c));
      } else if (utf8::toLower(c) != c) {
        upper.push_back(quoted(c));
      } else if (!((c.size() == 1 && c[0] >= 'a' && c[0] <= 'z') ||
                   extra.find(c) != std::string::npos)) {
        // Since c is one whole UTF-8 character, the search in the extra letters cannot match half
        // of one. What is left over, such as a digit, is foreign.
        foreign.push_back(quoted(c));
      }
      // The two counts differ by hyphens and apostrophes: "merry-go round" has 12 letters but 13
      // characters without blanks. Characters already found to be wrong are counted as letters
      // too.
      letters += separator ? 0 : 1;
      withoutBlanks += c == " " ? 0 : 1;
      previous = c;
    }
    // A separator at the end shows only after the loop. An empty word passes here and is reported
    // under length alone.
    separatorsOk = separatorsOk && (previous.empty() || !isWordSeparator(previous));
    if (!upper.empty()) report("lower case", "upper-case " + joined(upper) + " in " + quoted(word));
    if (!other.empty()) {
      report("character", joined(other) + " in " + quoted(word) +
                              "; only blank, - and ' may stand between words");
    }
    if (!foreign.empty()) {
      report("alphabet", joined(foreign) + " in " + quoted(word) + " is not a letter of \"" +
                             std::string(language_) + "\"");
    }
    if (!separatorsOk) {
      report("separator", quoted(word) + ": a blank, - or ' must stand alone between two words");
    }
    // Two tests cover both ranges, because there are never more letters than characters without
    // blanks.
    if (letters < 1 || withoutBlanks > ContentLimits::keyboardSize) {
      report("length", quoted(word) + " has " + std::to_string(letters) + " letters and " +
                           std::to_string(withoutBlanks) +
                           " characters without blanks; both must be 1 to 14");
    }
  }

  void letters(const std::string& letters) {
    if (!utf8::isValid(letters)) return report("utf-8", "the letters are not valid UTF-8");
    if (utf8::normalizeNfc(letters) != letters) {
      report("nfc", "the letters " + quoted(letters) + " are not in composed form (NFC)");
    }
    // Unlike word(), this splits the text as it stands, without composing it first.
    const auto chars = utf8::characters(letters);
    if (static_cast<int>(chars.size()) != ContentLimits::fillerCount) {
      report("letters count", quoted(letters) + " has " + std::to_string(chars.size()) +
                                  " letters, expected " +
                                  std::to_string(ContentLimits::fillerCount));
    }
    // Without a bag there are no weights to compare with, and weightOf() must not be called on a
    // null pointer. The count above has been checked by then.
    if (!bag_) return report("letters bag", "there is no letter bag for this language");
    std::map<std::string, int> counts;
    for (const auto& c : chars) ++counts[c];
    std::vector<std::string> wrong;
    for (const auto& [c, count] : counts) {
      const int weight = bag_->weightOf(c);
      // The weight is the most copies the fillers may hold. In English "e" weighs 2, so two pass
      // and a third is reported; "q" weighs 0, so a single one is reported.
      if (count > weight) {
        wrong.push_back(quoted(c) + " " + std::to_string(count) + "x, the bag holds " +
                        std::to_string(weight));
      }
    }
    if (!wrong.empty()) report("letters bag", quoted(letters) + ": " + joined(wrong));
  }

  void icons(const std::vector<int>& icons) {
    const int count = static_cast<int>(icons.size());
    if (count < ContentLimits::minIcons || count > ContentLimits::maxIcons) {
      report("icons count", std::to_string(count) + " pictures, expected 2 to 6");
    }
    std::vector<std::string> unknown;
    for (int number : icons) {
      if (!pictures_.find(number)) unknown.push_back(std::to_string(number));
    }
    if (!unknown.empty())
      report("picture", "no picture " + joined(unknown) + " in the picture set");
  }

  // Takes one key away for each letter of the answer, so a letter that occurs twice needs two
  // keys. As keyboardOf() puts the answer first, a letter can be absent only when the answer was
  // cut at 14: "abcdefghijklmno" keeps "a" to "n" and lacks "o".
  void keyboard(const ContentEntry& entry) {
    std::vector<std::string> keys = keyboardOf(entry);
    std::vector<std::string> absent;
    for (const auto& c : utf8::characters(entry.word)) {
      if (isScreenSeparator(c)) continue;
      const auto it = std::find(keys.begin(), keys.end(), c);
      if (it == keys.end()) {
        absent.push_back(quoted(c));
      } else {
        keys.erase(it);
      }
    }
    if (!absent.empty()) {
      report("keyboard", "the 14 keys lack " + joined(absent) + " of " + quoted(entry.word));
    }
  }

  std::string_view language_;
  const PictureSet& pictures_;
  std::vector<ContentProblem>& problems_;
  // Null for a language that has no bag.
  const LetterBag* bag_;
  // The entry being checked. entry() sets it before the checks run, because report() puts it into
  // each problem.
  std::string id_;
};

// Ids in puzzle order, malformed ones last.
std::vector<std::string> orderedIds(const ContentTable& table) {
  // The map yields ids in text order, "no1", "no10", "no100", "no2", so they are sorted again by
  // number. Malformed ids share the value 301, and the stable sort leaves them in text order among
  // themselves.
  std::vector<std::string> ids;
  for (const auto& [id, entry] : table) ids.push_back(id);
  std::stable_sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
    return puzzleNumber(a).value_or(contentPuzzleCount + 1) <
           puzzleNumber(b).value_or(contentPuzzleCount + 1);
  });
  return ids;
}

}  // namespace

// The letters have to be written in composed form, because word() looks for characters of the NFC
// text in them.
std::string_view contentExtraLetters(std::string_view language) {
  if (language == "fr") return "àâæçéèêëîïôœùûüÿ";
  if (language == "de") return "äöüß";
  if (language == "da") return "æøåé";
  if (language == "no") return "æøåéóòô";
  if (language == "sv") return "åäöé";
  return "";
}

std::vector<ContentProblem> validateContentMaster(const ContentMaster& master) {
  std::vector<ContentProblem> problems;
  auto report = [&](std::string list, std::string detail) {
    problems.push_back({"master", std::move(list), "band", std::move(detail)});
  };
  // A multiset keeps repeats, so an id that stands in two bands, or twice in one, is not lost
  // before the played list is compared.
  std::multiset<std::string> all;
  for (const ContentBand& band : contentBands) {
    std::set<std::string> expected;
    for (int n = band.first; n <= band.last; ++n) expected.insert(contentPuzzleId(n));
    const auto it = master.find(std::string(band.name));
    if (it == master.end()) {
      report(std::string(band.name), "the list is missing");
      // A missing band adds nothing to the collected ids, so a complete played list is reported as
      // well.
      continue;
    }
    const std::multiset<std::string> held(it->second.begin(), it->second.end());
    // Both sides are sorted, so the order of the list does not matter. The four-iterator form also
    // compares lengths: "no5" held twice makes the band one longer than expected and fails.
    if (!std::equal(held.begin(), held.end(), expected.begin(), expected.end())) {
      report(std::string(band.name), "must hold " + contentPuzzleId(band.first) + " to " +
                                         contentPuzzleId(band.last) + ", each once");
    }
    // The ids actually held are collected, not the expected ones, so the played list is measured
    // against the bands as they are.
    all.insert(held.begin(), held.end());
  }
  const auto played = master.find(std::string(contentPlayedList));
  if (played == master.end()) {
    report(std::string(contentPlayedList), "the list is missing");
  } else if (std::multiset<std::string>(played->second.begin(), played->second.end()) != all) {
    report(std::string(contentPlayedList), "must hold the ids of the three bands, each once");
  }
  return problems;
}

std::vector<ContentProblem> validateContentTable(std::string_view language,
                                                 const ContentTable& table,
                                                 const std::vector<std::string>& ids,
                                                 const PictureSet& pictures) {
  std::vector<ContentProblem> problems;
  const std::string lang(language);
  if (table.empty()) {
    problems.push_back({lang, "", "missing table", "the language has no entries"});
    return problems;
  }
  for (const auto& id : ids) {
    if (!table.contains(id)) problems.push_back({lang, id, "missing entry", "no row for this id"});
  }
  const std::set<std::string> known(ids.begin(), ids.end());
  // The checker writes to the same list as this function, which keeps the problems of one puzzle
  // together.
  TableCheck check(language, pictures, problems);
  std::map<std::string, std::string> answers;
  std::map<int, std::vector<std::string>> pictureUse;
  for (const auto& id : orderedIds(table)) {
    const ContentEntry& entry = table.at(id);
    if (!known.contains(id)) {
      problems.push_back({lang, id, "unknown id", "the id is in no band"});
    }
    check.entry(id, entry);
    // The first puzzle with an answer stays in the map, so a third use also names the first one.
    // Only identical text counts as a repeat.
    const auto [first, fresh] = answers.try_emplace(entry.word, id);
    if (!fresh) {
      problems.push_back({lang, id, "duplicate answer",
                          quoted(entry.word) + " is the answer of " + first->second});
    }
    // The set counts a picture once per puzzle, even if the puzzle shows it twice.
    for (int number : std::set<int>(entry.icons.begin(), entry.icons.end())) {
      pictureUse[number].push_back(id);
    }
  }
  for (const auto& [number, users] : pictureUse) {
    if (static_cast<int>(users.size()) <= ContentLimits::maxPictureUse) continue;
    const Picture* picture = pictures.find(number);
    // One problem stands for the whole picture, filed under the first puzzle over the limit: index
    // 6 is the seventh user, which exists because the size was tested above. The picture may be
    // unknown to the set, hence the null test before its name is used.
    problems.push_back({lang, users[ContentLimits::maxPictureUse], "picture use",
                        "picture " + std::to_string(number) +
                            (picture ? " (" + picture->name + ")" : std::string()) + " is in " +
                            std::to_string(users.size()) +
                            " puzzles, at most 6: " + joined(users)});
  }
  return problems;
}

std::vector<ContentProblem> validateContent(const ContentCatalogue& catalogue,
                                            const PictureSet& pictures) {
  std::vector<ContentProblem> problems = validateContentMaster(catalogue.contentMaster);
  // The canonical order, so a shuffled played list reports in puzzle order all the same.
  const std::vector<std::string> ids = makeContentMaster().at(std::string(contentPlayedList));
  // Stands in for a language that is absent from the catalogue, which is then reported as a
  // missing table.
  const ContentTable none;
  for (std::string_view language : contentLanguages) {
    const auto it = catalogue.contentNames.find(std::string(language));
    auto found = validateContentTable(
        language, it == catalogue.contentNames.end() ? none : it->second, ids, pictures);
    problems.insert(problems.end(), std::make_move_iterator(found.begin()),
                    std::make_move_iterator(found.end()));
  }
  return problems;
}

std::vector<ContentProblem> validateLoadedContent(const LoadedContent& loaded) {
  std::vector<ContentProblem> problems = loaded.problems;
  // The picture table writes its faults straight into the list, so this has to come after the load
  // problems are copied and before the content checks are appended.
  const PictureSet pictures = PictureSet::builtIn(&problems);
  auto found = validateContent(loaded.catalogue, pictures);
  problems.insert(problems.end(), std::make_move_iterator(found.begin()),
                  std::make_move_iterator(found.end()));
  return problems;
}

}  // namespace glyphtale
