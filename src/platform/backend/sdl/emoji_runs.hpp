#pragma once

#include <string_view>
#include <vector>

namespace glyphtale::platform {

// A piece of one line of text that one font draws: the colour emoji font, or the text's font.
struct TextRun {
  std::string_view text{};
  bool emoji = false;
};

// Cuts UTF-8 text into text and emoji runs, since SDL_ttf falls back to no second font. An emoji
// is a character shown as emoji by default, or any character asking for it with U+FE0F, keycaps,
// flags, and everything a ZWJ, skin tone or tag joins to it. Runs point into `text`.
std::vector<TextRun> splitEmojiRuns(std::string_view text);

}  // namespace glyphtale::platform
