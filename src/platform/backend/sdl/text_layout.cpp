/*
 * Breaks texts into lines and sets a line as text and emoji runs side by side. breakText()
 * measures candidates with setLine() at one fixed pixel size and divides back to content units;
 * drawing code can call setLine() again at its own size. The lines are views, so the text must
 * outlive them.
 */
#include "platform/backend/sdl/text_layout.hpp"

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/emoji_runs.hpp"

namespace glyphtale::platform {

namespace {

// Pixels per content unit at which texts are measured and broken into lines.
constexpr double kMeasureScale = 4.0;

int runWidth(TTF_Font* font, const std::string& text, double scale) {
  int w = 0;
  int h = 0;
  if (font == nullptr || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return static_cast<int>(std::lround(w * scale));
}

}  // namespace

int pixelSizeFor(double size, double scale) {
  const double px = size * scale;
  // NaN, infinity and anything below one pixel give 1; large finite sizes stop at 2048.
  if (!std::isfinite(px) || px < 1.0) return 1;
  return static_cast<int>(std::lround(std::min(px, 2048.0)));
}

SetLine setLine(const FontCatalog& fonts, std::string_view line, std::string_view font,
                int pixelSize) {
  SetLine out;
  TTF_Font* textFont = fonts.text(font, pixelSize);
  TTF_Font* emojiFont = fonts.emoji();
  for (const TextRun& run : splitEmojiRuns(line)) {
    // Without an emoji font, emoji runs fall back to the text font. Each run starts where the last
    // ended: widths 40 and 16 give x 0 and 40, and a line width of 56.
    SetRun set{std::string(run.text), run.emoji && emojiFont != nullptr, out.width, 0};
    set.width = set.emoji ? runWidth(emojiFont, set.text, fonts.emojiScale(pixelSize))
                          : runWidth(textFont, set.text, 1.0);
    out.width += set.width;
    out.runs.push_back(std::move(set));
  }
  return out;
}

TextLines breakText(const FontCatalog& fonts, std::string_view text, const TextStyle& style) {
  TextLines out;
  const int px = pixelSizeFor(style.size, kMeasureScale);
  auto widthOf = [&](std::string_view line) {
    return setLine(fonts, line, style.font, px).width / kMeasureScale;
  };
  auto emit = [&](std::string_view line, double width) {
    out.lines.push_back(line);
    out.width = std::max(out.width, width);
  };

  std::size_t from = 0;
  while (true) {
    // A line break at the very end yields a last empty line, and an empty text yields one empty
    // line.
    const std::size_t end = std::min(text.find('\n', from), text.size());
    const std::string_view paragraph = text.substr(from, end - from);
    if (style.wrapWidth <= 0.0) {
      emit(paragraph, widthOf(paragraph));
    } else {
      // Greedy: as many blank-separated words as fit; a word wider than the box stands alone.
      std::size_t lineStart = 0;
      std::size_t lineEnd = 0;  // end of the words accepted so far
      double lineWidth = 0.0;
      bool hasWord = false;
      std::size_t pos = 0;
      // The <= lets an empty paragraph, or the empty word after a trailing blank, pass through
      // once.
      while (pos <= paragraph.size()) {
        const std::size_t blank = std::min(paragraph.find(' ', pos), paragraph.size());
        const std::string_view candidate = paragraph.substr(lineStart, blank - lineStart);
        const double w = widthOf(candidate);
        // If "aa bb" measures 45 and "aa bb cc" 70, a wrap width of 50 emits "aa bb" and starts
        // the next line at "cc", dropping the blank between.
        if (!hasWord || w <= style.wrapWidth) {
          lineEnd = blank;
          lineWidth = w;
          hasWord = true;
        } else {
          emit(paragraph.substr(lineStart, lineEnd - lineStart), lineWidth);
          lineStart = pos;
          lineEnd = blank;
          lineWidth = widthOf(paragraph.substr(pos, blank - pos));
        }
        pos = blank + 1;
      }
      emit(paragraph.substr(lineStart, lineEnd - lineStart), lineWidth);
    }
    if (end >= text.size()) break;
    from = end + 1;
  }

  if (style.lineHeight > 0.0) {
    out.lineHeight = style.lineHeight;
  } else if (TTF_Font* f = fonts.text(style.font, px)) {
    // Back to content units: a line skip of 56 pixels gives 14.
    out.lineHeight = TTF_FontLineSkip(f) / kMeasureScale;
  } else {
    out.lineHeight = 1.2 * style.size;
  }
  return out;
}

}  // namespace glyphtale::platform
