#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace glyphtale {

// Characters of an answer that the player never types: they stand on the row from the start.
inline constexpr std::array<std::string_view, 7> charactersToRemove{" ", "!", "?", ",",
                                                                    "-", "'", "."};

bool isSeparator(std::string_view character);

// The UTF-8 characters of a text, in order.
std::vector<std::string> wordToArray(std::string_view text);

// The text without any separator character.
std::string makeWordSpace(std::string_view text);

// The keyboard's characters before shuffling: the first `amount` characters of the answer
// without separators followed by the fillers.
std::vector<std::string> keyboardCharacters(std::string_view word, std::string_view fillers,
                                            int amount);

// For tiles in reading order, whether each carries a letter of the answer: a letter the answer
// holds k times is correct on the first k tiles that bear it, and wrong on any later one.
std::vector<bool> markCorrectTiles(const std::vector<std::string>& tileCharacters,
                                   const std::vector<std::string>& wordArray);

}  // namespace glyphtale
