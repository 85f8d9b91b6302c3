/*
 * Estimates the size of a text from character counts alone, without font data. The text is split
 * at line breaks, each paragraph is optionally wrapped at blanks, and the widest line and the
 * number of lines give the result.
 */
#include "platform/display/text_measurer.hpp"

#include <algorithm>
#include <cstddef>

namespace glyphtale::platform {

namespace {

// UTF-8 characters, not bytes: continuation bytes are not counted.
std::size_t characters(std::string_view s) {
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

TextSize EstimatingTextMeasurer::measure(std::string_view text, std::string_view /*font*/,
                                         double size, double wrapWidth, double lineHeight) const {
  const double charWidth = 0.55 * size;
  std::size_t lines = 0;
  std::size_t widest = 0;
  auto emit = [&](std::size_t chars) {
    ++lines;
    widest = std::max(widest, chars);
  };
  std::size_t from = 0;
  // An empty text still makes one line, and a trailing line break adds an empty one, because the
  // loop ends only after the last paragraph was emitted.
  while (true) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    const std::string_view paragraph = text.substr(from, end - from);
    if (wrapWidth <= 0.0) {
      emit(characters(paragraph));
    } else {
      std::size_t line = 0;  // characters on the current line
      std::size_t pos = 0;
      // Greedy wrapping. With size 10 a character is 5.5 wide; "hello big world" at wrap width 60
      // keeps "hello big" (9 characters, 49.5), but adding "world" makes 15 (82.5), so it starts
      // line two. The result is 49.5 by 24.
      while (pos <= paragraph.size()) {
        const std::size_t blank = std::min(paragraph.find(' ', pos), paragraph.size());
        const std::size_t word = characters(paragraph.substr(pos, blank - pos));
        const std::size_t candidate = line == 0 ? word : line + 1 + word;
        // The first word of a line is taken whatever its width, so a word longer than the wrap
        // width is not split and the result can be wider than wrapWidth.
        if (line == 0 || static_cast<double>(candidate) * charWidth <= wrapWidth) {
          line = candidate;
        } else {
          emit(line);
          line = word;
        }
        pos = blank + 1;
      }
      emit(line);
    }
    if (end >= text.size()) break;
    from = end + 1;
  }
  const double perLine = lineHeight > 0.0 ? lineHeight : 1.2 * size;
  return {static_cast<double>(widest) * charWidth, static_cast<double>(lines) * perLine};
}

}  // namespace glyphtale::platform
