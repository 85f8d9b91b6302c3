/*
 * Makes the plates that lie under dialogs and bars, and centres objects on the screen. The two
 * factories return objects that are not yet in any parent, so the caller inserts and places them;
 * alignObj works on the bounds an object has when it is called, so it belongs after the content is
 * complete.
 */
#include "foundation/plates.hpp"

#include "platform/display/image.hpp"

namespace glyphtale {

using platform::Color;

std::shared_ptr<platform::DisplayObject> createInfoPlate(const UiContext& ui,
                                                         InfoPlateSettings settings) {
  // Content of 300 by 200 gets an image of 368 by 288, or a rounded rectangle of 320 by 220.
  // fullScreen has no effect without useImage.
  if (settings.useImage) {
    const ScreenMetrics& m = *ui.metrics;
    const double w = settings.fullScreen ? m.sw : settings.width + 68.0;
    const double h = settings.fullScreen ? m.sh : settings.height + 88.0;
    return platform::Image::create("images/unlock/screenplate.png", platform::BaseFolder::Resource,
                                   w, h);
  }
  auto plate = platform::RoundedRect::create(settings.width + 20.0, settings.height + 20.0, 6.0);
  plate->setStrokeWidth(1.0);
  plate->setStrokeColor(Color::bytes(255, 255, 255, 20));
  plate->setFillColor(Color::bytes(0, 0, 0, 200));
  plate->setAlpha(0.8);
  return plate;
}

std::shared_ptr<ShadowBar> createShadowBar(const UiContext& ui, ShadowBarSettings settings) {
  const double w = settings.w.value_or(ui.options->standardBtnWidth);
  const double h = settings.h.value_or(ui.options->standardBtnHeight);
  auto group = std::make_shared<ShadowBar>();
  group->bar = group->insert(platform::Rect::create(w, h));
  group->bar->setFillColor(settings.fillColor);
  group->shadow = group->insert(platform::Rect::create(w, settings.shadowHeight));
  group->shadow->setFillColor(Color::gray(0.0));
  group->shadow->setAlpha(0.2);
  // For a height of 46 and a strip of 6 this is 23 - 3 = 20, so the strip covers 17 to 23 and ends
  // flush with the bar.
  group->shadow->setY(h / 2 - settings.shadowHeight / 2);
  group->setAnchor(0.5, 0.5);
  return group;
}

// By the box it covers, so that groups without an anchor are centred too.
void alignObj(const UiContext& ui, platform::DisplayObject& object, bool horizontally,
              bool vertically) {
  const platform::Bounds box = object.contentBounds();
  // An empty box has no middle to align, so the object stays where it is.
  if (box.isEmpty()) return;
  // Shifts by the distance between the centres: with cx at 160 and a box from 100 to 140, x grows
  // by 40.
  if (horizontally) object.setX(object.x() + ui.metrics->cx - (box.xMin + box.xMax) / 2);
  if (vertically) object.setY(object.y() + ui.metrics->cy - (box.yMin + box.yMax) / 2);
}

}  // namespace glyphtale
