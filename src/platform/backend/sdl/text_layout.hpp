#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/sdl/font_catalog.hpp"

namespace glyphtale::platform {

struct TextStyle {
  std::string_view font{};
  double size = 12.0;       // content units
  double wrapWidth = 0.0;   // 0: break only at line breaks
  double lineHeight = 0.0;  // 0: the font's own
};

// A text broken into lines, in content units. Breaking is done at one fixed resolution, so
// the lines are the same however large the text is finally drawn.
struct TextLines {
  std::vector<std::string_view> lines;  // point into the text
  double width = 0.0;                   // the widest line
  double lineHeight = 0.0;
  double height() const { return lineHeight * static_cast<double>(lines.size()); }
};

TextLines breakText(const FontCatalog& fonts, std::string_view text, const TextStyle& style);

// One line set in a font at a pixel size: its text and emoji runs, left to right.
struct SetRun {
  std::string text{};
  bool emoji = false;
  int x = 0;
  int width = 0;
};
struct SetLine {
  std::vector<SetRun> runs;
  int width = 0;
};

SetLine setLine(const FontCatalog& fonts, std::string_view line, std::string_view font,
                int pixelSize);

// The pixel size a text of `size` content units gets at `scale` pixels per unit.
int pixelSizeFor(double size, double scale);

}  // namespace glyphtale::platform
