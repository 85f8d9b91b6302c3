#pragma once

#include <string_view>

namespace glyphtale::platform {

struct TextSize {
  double width = 0.0;
  double height = 0.0;
};

// Says how large a text shows in a font. The window backend measures with the real fonts; the
// estimate below keeps the engine working without any.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // wrapWidth 0: one line per line break. lineHeight 0: the font's own line height.
  virtual TextSize measure(std::string_view text, std::string_view font, double size,
                           double wrapWidth, double lineHeight) const = 0;
};

// A deterministic guess: every character is 0.55 of the size wide, a line is 1.2 sizes high
// (or lineHeight), and wrapping breaks at blanks.
class EstimatingTextMeasurer : public TextMeasurer {
 public:
  TextSize measure(std::string_view text, std::string_view font, double size, double wrapWidth,
                   double lineHeight) const override;
};

}  // namespace glyphtale::platform
