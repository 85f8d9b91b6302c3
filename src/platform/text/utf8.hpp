#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text operations by character (code point), never by byte.
//
// Malformed input never stops an operation: each byte that does not begin a well-formed sequence
// (stray continuation bytes, truncated or overlong sequences, surrogates) counts as one character
// and comes out as U+FFFD. Every text these functions return is valid UTF-8.
namespace glyphtale::platform::utf8 {

bool isValid(std::string_view text);

// The text with every malformed byte replaced by U+FFFD; valid text comes back unchanged.
std::string sanitize(std::string_view text);

std::size_t length(std::string_view text);

// Up to `count` characters from character `start`, counted from 0 (as std::string::substr).
// A start at or past the end gives the empty text.
std::string substring(std::string_view text, std::size_t start,
                      std::size_t count = std::string_view::npos);

// One text per character, in order.
std::vector<std::string> characters(std::string_view text);

// One text per character as a reader sees it (an extended grapheme cluster: a letter with its
// accents, an emoji with its modifiers and joined parts), in order.
std::vector<std::string> graphemes(std::string_view text);

// Full case mapping: ß becomes "SS", accented letters keep their accents (é -> É).
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

// Canonical composition (NFC): "e" + U+0301 becomes "é".
std::string normalizeNfc(std::string_view text);

}  // namespace glyphtale::platform::utf8
