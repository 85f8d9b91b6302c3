/*
 * Builds the busy overlay as one group on the runtime's root, fades it in and later fades it out.
 * show clears the previous overlay before building its own; a touch or the timer can then call
 * hide, which drops the group once its fade is over. The delayed callbacks hold a weak reference
 * and compare it with the current group, so one left from an earlier overlay does not act on its
 * successor.
 */
#include "foundation/loader.hpp"

#include <utility>

namespace glyphtale {

using platform::Color;
using platform::Text;

Loader::~Loader() {
  removeNow();
}

void Loader::removeNow() {
  autoHide_.cancel();
  if (group) group->removeSelf();
  group.reset();
  plate.reset();
  graphic.reset();
  txt.reset();
  txtShadow.reset();
  // Without this reset, a show during a fade-out would leave the new overlay deaf to hide.
  isHiding = false;
}

void Loader::show(LoaderShowSettings settings) {
  removeNow();
  platform::Runtime& runtime = *ui_.runtime;
  const ScreenMetrics& m = *ui_.metrics;
  group = runtime.root()->insert(platform::Group::create());

  plate = group->insert(platform::Rect::create(m.sw, m.sh));
  plate->setPosition(m.cx, m.cy);
  plate->setFillColor(Color::gray(0.0));
  plate->setAlpha(0.6);

  graphic = group->insert(platform::Image::create(
      "t_options/loader.png", platform::BaseFolder::Resource, graphicSize, graphicSize));
  graphic->setPosition(m.cx, m.cy - 12.5);
  // At 360 to a turn this is 40 turns in a minute, or one every 1.5 s.
  runtime.transitions().to(graphic, {.time = 60000.0, .rotation = 14400.0});

  if (settings.showText) {
    theText = settings.text.value_or(ui_.lang->get("loading"));
    textSize = m.isIpad ? 10.0 : 22.0;
    // With the spinner 50 high and centred at cy - 12.5, the caption's upper edge lands at cy +
    // 22.5.
    const double top = graphic->y() + graphicSize / 2 + 10.0;
    const auto makeText = [&](Color color, double y) {
      auto t = group->insert(Text::create(runtime.textMeasurer(), {.text = " " + theText + " ",
                                                                   .font = ui_.options->appFont,
                                                                   .size = textSize,
                                                                   .color = color}));
      t->setAnchor(0.5, 0.0);
      t->setPosition(m.cx, y);
      t->setAlpha(0.8);
      return t;
    };
    txtShadow = makeText(Color::bytes(0, 0, 0, 100), top + 2.0);
    txt = makeText(Color{}, top);
  }

  group->setAlpha(0.0);
  runtime.transitions().to(group, {.time = kFadeMs, .alpha = 1.0});
  // The plate blocks from the first frame, not once the fade has made it visible.
  group->setHitTestable(true);
  plate->setHitTestable(true);

  plate->setTouchHandler([this, hideOnTouch = settings.hideOnTouch,
                          onTouch = std::move(settings.onTouch)](platform::TouchEvent& event) {
    if (event.phase != platform::TouchPhase::Ended) return true;
    // hide only starts the fade, so the group is still up when onTouch runs.
    if (hideOnTouch && !isHiding) hide();
    if (onTouch) onTouch();
    return true;
  });

  if (!settings.noAutoHide) {
    std::weak_ptr<platform::Group> shown = group;
    autoHide_ = runtime.timers().after(settings.time,
                                       [this, shown] {
                                         if (shown.lock() == group) hide();
                                       },
                                       {.owner = group});
  }
}

void Loader::hide() {
  // A second call during the fade is ignored, so the fade is not started again.
  if (!group || isHiding) return;
  isHiding = true;
  std::weak_ptr<platform::Group> hiding = group;
  ui_.runtime->transitions().to(
      group,
      {.time = kFadeMs, .alpha = 0.0, .onComplete = [this, hiding](platform::DisplayObject&) {
         if (hiding.lock() == group) removeNow();
       }});
}

}  // namespace glyphtale
