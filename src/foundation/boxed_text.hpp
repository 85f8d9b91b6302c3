#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/ui_context.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace glyphtale {

struct BoxedTextSettings {
  std::string text{};
  std::optional<std::string> font{};  // unset: `appFont` of `options`
  double size = 12.0;
  platform::Color color{};
  platform::Color boxColor = platform::Color::gray(0.0);
  double verticalMargin = 10.0;
  double shadowOffset = 2.0;
  std::optional<double> horizontalMargin{};  // unset: the vertical margin
};

// A caption in capitals on a filled box over a faint shadow box. The group's origin is the
// middle of the box.
class BoxedText : public platform::Group {
 public:
  std::shared_ptr<platform::Rect> shadow;
  std::shared_ptr<platform::Rect> box;
  std::shared_ptr<platform::Text> txt;
};

std::shared_ptr<BoxedText> boxedText(const UiContext& ui, BoxedTextSettings settings);

}  // namespace glyphtale
