#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/content_problem.hpp"

namespace glyphtale {

// One puzzle of one language: the pictures in reading order, the answer and the filler letters.
struct ContentEntry {
  std::vector<int> icons;
  std::string word;
  std::string letters;
};

// Puzzle id ("no1" .. "no300") to entry, for one language.
using ContentTable = std::map<std::string, ContentEntry>;
// Category or band name ("easy", "medium", "hard", "arcade") to its ordered puzzle ids.
using ContentMaster = std::map<std::string, std::vector<std::string>>;
// Language code to its table.
using ContentNames = std::map<std::string, ContentTable>;

// The puzzle catalogue as loaded at start. The game script owns one; only the order of the lists in
// `contentMaster` changes afterwards.
struct ContentCatalogue {
  ContentMaster contentMaster;
  ContentNames contentNames;
};

// A band: its name and the numbers of its first and last puzzle id.
struct ContentBand {
  std::string_view name;
  int first;
  int last;
};

inline constexpr std::array<ContentBand, 3> contentBands{{
    {"easy", 1, 125},
    {"medium", 126, 214},
    {"hard", 215, 300},
}};
inline constexpr int contentPuzzleCount = 300;
inline constexpr std::string_view contentPlayedList = "arcade";
// The order in which the language tables are loaded, after the master lists.
inline constexpr std::array<std::string_view, 6> contentLanguages{"en", "da", "sv",
                                                                  "de", "no", "fr"};

// "no" followed by the number.
std::string contentPuzzleId(int number);

// The four lists of `contentMaster` in their loaded order: each band in id order, and "arcade"
// holding all of them, easy then medium then hard.
ContentMaster makeContentMaster();

// Gives the text of a content file by stem ("en", ...); empty when there is none.
using ContentSource = std::function<std::string_view(std::string_view stem)>;

struct LoadedContent {
  ContentCatalogue catalogue;
  // Rows that could not be read; the entries they stand for are absent from the tables.
  std::vector<ContentProblem> problems;
};

// Loads the master lists and then every language, in the order of `contentLanguages`. A language
// without a file gets an empty table. Without a source the tables built into the game are read.
LoadedContent loadContentCatalogue(const ContentSource& source = {});

}  // namespace glyphtale
