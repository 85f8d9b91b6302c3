/*
 * Measures a text by breaking it with breakText(): the width is the widest line's, the height the
 * line height times the number of lines.
 */
#include "platform/backend/sdl/ttf_text_measurer.hpp"

#include "platform/backend/sdl/text_layout.hpp"

namespace glyphtale::platform {

TextSize TtfTextMeasurer::measure(std::string_view text, std::string_view font, double size,
                                  double wrapWidth, double lineHeight) const {
  const TextLines lines = breakText(*fonts_, text, {font, size, wrapWidth, lineHeight});
  return {lines.width, lines.height()};
}

}  // namespace glyphtale::platform
