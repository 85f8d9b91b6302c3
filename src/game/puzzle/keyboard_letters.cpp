/*
 * Splits answers into UTF-8 characters, chooses the keyboard's letters and marks which tiles the
 * answer needs.
 */
#include "game/puzzle/keyboard_letters.hpp"

#include <algorithm>

#include "platform/text/utf8.hpp"

namespace glyphtale {

bool isSeparator(std::string_view character) {
  return std::find(charactersToRemove.begin(), charactersToRemove.end(), character) !=
         charactersToRemove.end();
}

std::vector<std::string> wordToArray(std::string_view text) {
  return platform::utf8::characters(text);
}

std::string makeWordSpace(std::string_view text) {
  std::string out;
  for (const std::string& character : wordToArray(text)) {
    if (!isSeparator(character)) out += character;
  }
  return out;
}

std::vector<std::string> keyboardCharacters(std::string_view word, std::string_view fillers,
                                            int amount) {
  // The answer comes first, so the cut below drops fillers before any letter of the answer. With
  // ICE-TEA and an amount of 14, six letters leave room for eight fillers.
  std::vector<std::string> all = wordToArray(makeWordSpace(word) + std::string(fillers));
  // A negative amount counts as 0; converted directly to size_t it would become a huge number.
  all.resize(std::min(all.size(), static_cast<std::size_t>(std::max(amount, 0))));
  return all;
}

std::vector<bool> markCorrectTiles(const std::vector<std::string>& tileCharacters,
                                   const std::vector<std::string>& wordArray) {
  std::vector<std::string> unclaimed = wordArray;
  std::vector<bool> correct;
  correct.reserve(tileCharacters.size());
  for (const std::string& character : tileCharacters) {
    const auto found = std::find(unclaimed.begin(), unclaimed.end(), character);
    correct.push_back(found != unclaimed.end());
    // Each match uses up one letter. For EGG, tiles G, E, G, G give true, true, true, false.
    if (found != unclaimed.end()) unclaimed.erase(found);
  }
  return correct;
}

}  // namespace glyphtale
