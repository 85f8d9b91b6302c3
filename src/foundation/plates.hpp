#pragma once

#include <memory>
#include <optional>

#include "foundation/ui_context.hpp"
#include "platform/display/color.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"

namespace glyphtale {

struct InfoPlateSettings {
  double width = 0.0;
  double height = 0.0;
  bool useImage = false;
  bool fullScreen = false;  // with the image: the screen's size
};

// The dark plate under dialogs: a rounded rectangle 20 units larger than the content, or the
// plate image. Unplaced.
std::shared_ptr<platform::DisplayObject> createInfoPlate(const UiContext& ui,
                                                         InfoPlateSettings settings);

struct ShadowBarSettings {
  std::optional<double> w{};  // unset: `standardBtnWidth` of `options`
  std::optional<double> h{};  // unset: `standardBtnHeight` of `options`
  platform::Color fillColor{};
  double shadowHeight = 6.0;
};

// A plate with a faint dark strip along its foot; anchored at its centre.
class ShadowBar : public platform::Group {
 public:
  std::shared_ptr<platform::Rect> bar;
  std::shared_ptr<platform::Rect> shadow;
};

std::shared_ptr<ShadowBar> createShadowBar(const UiContext& ui, ShadowBarSettings settings = {});

// Centres the object on the screen along the axes asked for (in a parent that is not scaled).
void alignObj(const UiContext& ui, platform::DisplayObject& object, bool horizontally = true,
              bool vertically = true);

}  // namespace glyphtale
