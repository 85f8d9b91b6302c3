#pragma once

#include <memory>

#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/display/text_measurer.hpp"

namespace glyphtale::platform {

// Measures texts with the real fonts, breaking lines exactly as the renderer draws them.
class TtfTextMeasurer : public TextMeasurer {
 public:
  explicit TtfTextMeasurer(std::shared_ptr<const FontCatalog> fonts) : fonts_(std::move(fonts)) {}
  TextSize measure(std::string_view text, std::string_view font, double size, double wrapWidth,
                   double lineHeight) const override;

 private:
  std::shared_ptr<const FontCatalog> fonts_;
};

}  // namespace glyphtale::platform
