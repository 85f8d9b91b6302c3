#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/display/text_measurer.hpp"

namespace glyphtale::platform {

// Remembers what another measurer said, for a caller that asks about the same few texts over
// and over (a page measures every word, then every text it draws measures itself again).
class TextMeasureCache : public TextMeasurer {
 public:
  explicit TextMeasureCache(std::shared_ptr<const TextMeasurer> measurer)
      : measurer_(std::move(measurer)) {}

  TextSize measure(std::string_view text, std::string_view font, double size, double wrapWidth,
                   double lineHeight) const override;

 private:
  std::shared_ptr<const TextMeasurer> measurer_;
  // Logically const: what the measurer said stays true.
  mutable std::unordered_map<std::string, TextSize> sizes_;
  mutable std::string key_;
};

}  // namespace glyphtale::platform
