/*
 * Holds the weighted letters of each language and answers questions about them. letterBags() owns
 * the table, letterBag() picks one bag from it by language code, and weightOf() and total() read
 * the weights of that bag. The table does not change once it is built, so pointers and references
 * to the bags stay valid for the rest of the run.
 */
#include "game/content/letter_bags.hpp"

#include <algorithm>
#include <numeric>

namespace glyphtale {

// Compares the UTF-8 bytes exactly, so an upper-case letter or one with a separate combining
// accent gives 0. The result does not tell an unknown letter from one listed with weight 0: in
// "en" both "é" and "q" give 0, while "t" gives 16.
int LetterBag::weightOf(std::string_view letter) const {
  const auto it = std::find_if(letters.begin(), letters.end(),
                               [&](const BagLetter& l) { return l.letter == letter; });
  return it == letters.end() ? 0 : it->weight;
}

// Adds up the weights at each call. The sums differ by language, 100 for "en" and 103 for "fr", so
// a draw by weight has to take its range from here and not from a fixed number.
int LetterBag::total() const {
  return std::accumulate(letters.begin(), letters.end(), 0,
                         [](int sum, const BagLetter& l) { return sum + l.weight; });
}

// The static local is built at the first call, and C++ makes sure this happens once even if
// several threads arrive together. The letters are views of string literals and need no owner. An
// answer may use letters that its bag lacks: "de" has no "ß" here, so that letter can stand in a
// word but not among the fillers.
const std::vector<LetterBag>& letterBags() {
  // Weights follow each language's letter frequencies, except where the game keeps a letter out
  // of the fillers (weight 0) or favours one (English t over e).
  static const std::vector<LetterBag> bags{
      {"en",
       {{"a", 11}, {"b", 5},  {"c", 4}, {"d", 3}, {"e", 2}, {"f", 3}, {"g", 2}, {"h", 7}, {"i", 6},
        {"j", 1},  {"k", 1},  {"l", 3}, {"m", 4}, {"n", 2}, {"o", 6}, {"p", 3}, {"q", 0}, {"r", 2},
        {"s", 8},  {"t", 16}, {"u", 2}, {"v", 1}, {"w", 6}, {"x", 0}, {"y", 2}, {"z", 0}}},
      {"fr", {{"a", 7}, {"b", 1}, {"c", 3}, {"d", 3}, {"e", 14}, {"f", 1}, {"g", 1}, {"h", 1},
              {"i", 7}, {"j", 1}, {"k", 1}, {"l", 5}, {"m", 3},  {"n", 7}, {"o", 6}, {"p", 3},
              {"q", 1}, {"r", 7}, {"s", 8}, {"t", 7}, {"u", 6},  {"v", 1}, {"w", 0}, {"x", 0},
              {"y", 1}, {"z", 0}, {"à", 1}, {"œ", 1}, {"ç", 1},  {"è", 2}, {"é", 2}, {"ê", 1}}},
      {"nl",
       {{"a", 7}, {"b", 2}, {"c", 1}, {"d", 6}, {"e", 18}, {"f", 1}, {"g", 3}, {"h", 2}, {"i", 6},
        {"j", 2}, {"k", 2}, {"l", 5}, {"m", 2}, {"n", 10}, {"o", 6}, {"p", 2}, {"q", 0}, {"r", 6},
        {"s", 5}, {"t", 7}, {"u", 2}, {"v", 2}, {"w", 2},  {"x", 0}, {"y", 0}, {"z", 2}}},
      {"pt", {{"a", 14}, {"b", 1}, {"c", 4}, {"d", 5}, {"e", 12}, {"f", 1}, {"g", 1},  {"h", 1},
              {"i", 6},  {"j", 1}, {"k", 0}, {"l", 3}, {"m", 4},  {"n", 5}, {"o", 10}, {"p", 3},
              {"q", 1},  {"r", 7}, {"s", 8}, {"t", 5}, {"u", 4},  {"v", 2}, {"w", 0},  {"x", 0},
              {"y", 0},  {"z", 1}, {"à", 1}, {"ê", 1}, {"ó", 1}}},
      {"it", {{"a", 12}, {"b", 1},  {"c", 5}, {"d", 4}, {"e", 12}, {"f", 1}, {"g", 2},
              {"h", 1},  {"i", 11}, {"j", 0}, {"k", 0}, {"l", 6},  {"m", 3}, {"n", 7},
              {"o", 9},  {"p", 3},  {"q", 0}, {"r", 6}, {"s", 5},  {"t", 6}, {"u", 3},
              {"v", 2},  {"w", 0},  {"x", 0}, {"y", 0}, {"z", 2},  {"à", 2}, {"è", 1}}},
      {"es", {{"a", 12}, {"b", 2}, {"c", 4}, {"d", 6}, {"e", 14}, {"f", 1}, {"g", 1},
              {"h", 1},  {"i", 7}, {"j", 1}, {"k", 0}, {"l", 5},  {"m", 3}, {"n", 7},
              {"o", 9},  {"p", 3}, {"q", 1}, {"r", 7}, {"s", 8},  {"t", 4}, {"u", 4},
              {"v", 1},  {"w", 0}, {"x", 0}, {"y", 1}, {"z", 0},  {"ñ", 1}}},
      {"de", {{"a", 7}, {"b", 2}, {"c", 3}, {"d", 5}, {"e", 17}, {"f", 2}, {"g", 3}, {"h", 5},
              {"i", 8}, {"j", 0}, {"k", 1}, {"l", 3}, {"m", 3},  {"n", 9}, {"o", 3}, {"p", 1},
              {"q", 0}, {"r", 7}, {"s", 7}, {"t", 7}, {"u", 4},  {"v", 1}, {"w", 2}, {"x", 0},
              {"y", 0}, {"z", 1}, {"ö", 1}, {"ä", 1}, {"ü", 1}}},
      {"da", {{"a", 6}, {"b", 2}, {"c", 1}, {"d", 6}, {"e", 16}, {"f", 2}, {"g", 4}, {"h", 2},
              {"i", 6}, {"j", 1}, {"k", 3}, {"l", 5}, {"m", 3},  {"n", 7}, {"o", 5}, {"p", 2},
              {"q", 0}, {"r", 8}, {"s", 6}, {"t", 7}, {"u", 2},  {"v", 2}, {"w", 0}, {"x", 0},
              {"y", 0}, {"z", 0}, {"å", 1}, {"æ", 1}, {"ø", 1}}},
      {"no", {{"a", 6}, {"b", 2}, {"c", 1}, {"d", 4}, {"e", 16}, {"f", 2}, {"g", 4}, {"h", 2},
              {"i", 6}, {"j", 1}, {"k", 4}, {"l", 5}, {"m", 3},  {"n", 8}, {"o", 4}, {"p", 2},
              {"q", 0}, {"r", 8}, {"s", 7}, {"t", 8}, {"u", 2},  {"v", 2}, {"w", 0}, {"x", 0},
              {"y", 1}, {"z", 0}, {"å", 1}, {"æ", 1}, {"ø", 1}}},
      {"sv", {{"a", 10}, {"b", 1}, {"c", 2}, {"d", 5}, {"e", 10}, {"f", 2}, {"g", 4}, {"h", 3},
              {"i", 5},  {"j", 1}, {"k", 3}, {"l", 5}, {"m", 4},  {"n", 8}, {"o", 4}, {"p", 2},
              {"q", 0},  {"r", 8}, {"s", 5}, {"t", 9}, {"u", 2},  {"v", 3}, {"w", 0}, {"x", 0},
              {"y", 0},  {"z", 0}, {"å", 2}, {"ä", 2}, {"ö", 2}}},
  };
  return bags;
}

// Returns a pointer into the static table, which the caller must not delete. Codes match exactly,
// so "EN" gives nullptr.
const LetterBag* letterBag(std::string_view language) {
  const auto& bags = letterBags();
  const auto it = std::find_if(bags.begin(), bags.end(),
                               [&](const LetterBag& bag) { return bag.language == language; });
  return it == bags.end() ? nullptr : &*it;
}

}  // namespace glyphtale
