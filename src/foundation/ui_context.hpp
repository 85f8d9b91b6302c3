#pragma once

#include "foundation/console.hpp"
#include "foundation/options.hpp"
#include "foundation/property_bag.hpp"
#include "foundation/screen_metrics.hpp"
#include "foundation/sound.hpp"
#include "foundation/texts.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// What the shared builders of buttons, plates, effects and texts work with: the App's runtime,
// records and sound. The App fills it when the general module loads.
struct UiContext {
  platform::Runtime* runtime = nullptr;
  const Options* options = nullptr;
  const Texts* lang = nullptr;
  const ScreenMetrics* metrics = nullptr;
  PropertyBag* propertyBag = nullptr;
  const Console* console = nullptr;
  Sound* sound = nullptr;
};

// The point of an object that its position names.
enum class RefPoint {
  TopLeft,
  TopCenter,
  TopRight,
  CenterLeft,
  Center,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

// The anchor fractions of a reference point.
struct AnchorFractions {
  double x = 0.5;
  double y = 0.5;
};
constexpr AnchorFractions anchorOf(RefPoint point) {
  const int i = static_cast<int>(point);
  return {(i % 3) * 0.5, (i / 3) * 0.5};
}

}  // namespace glyphtale
