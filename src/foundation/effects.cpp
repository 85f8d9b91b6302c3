/*
 * Small visual effects built on the runtime's transitions: a fade, an elastic pop, a spark burst
 * and a count badge. The fade and the pop change an object the caller already has, while the burst
 * and the badge return new groups for the caller to insert. Work that runs later holds weak
 * pointers or looks the parent up again, so an effect copes with objects that were removed
 * meanwhile.
 */
#include "foundation/effects.hpp"

#include <string>
#include <utility>

#include "platform/display/shapes.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::DisplayObject;
using platform::Image;

platform::TransitionHandle animateAlpha(const UiContext& ui,
                                        const std::shared_ptr<DisplayObject>& object,
                                        AnimateAlphaSettings settings) {
  // Without an object the caller gets an empty handle.
  if (!object) return {};
  // The transition names only its target, so the start value must be on the object before it
  // begins.
  object->setAlpha(settings.start);
  return ui.runtime->transitions().to(object, {.time = settings.time, .alpha = settings.target});
}

namespace {

void pop(platform::Runtime& runtime, const std::shared_ptr<DisplayObject>& object) {
  // Scaling works around the anchor, so it is centred first; the object keeps this anchor after
  // the effect.
  object->setAnchor(0.5, 0.5);
  object->setScale(0.2, 0.2);
  runtime.transitions().to(
      object,
      {.time = 800.0, .easing = platform::easing::outElastic, .xScale = 1.0, .yScale = 1.0});
}

}  // namespace

void popEffect(const UiContext& ui, const std::shared_ptr<DisplayObject>& object, double delayMs) {
  if (!object || object->isRemoved()) return;
  platform::Runtime& runtime = *ui.runtime;
  if (delayMs <= 0.0) {
    pop(runtime, object);
    return;
  }
  // A weak pointer keeps the waiting timer from prolonging the object's life. The object may also
  // still exist but be off the stage, hence the second test in the callback.
  std::weak_ptr<DisplayObject> weak = object;
  runtime.timerTransitionManager().after(delayMs, [&runtime, weak] {
    const auto target = weak.lock();
    if (target && !target->isRemoved()) pop(runtime, target);
  });
}

std::shared_ptr<platform::Group> createSparkePop(const UiContext& ui, SparkePopSettings settings) {
  platform::Runtime& runtime = *ui.runtime;
  auto group = platform::Group::create();
  group->setPosition(settings.x.value_or(ui.metrics->cx), settings.y.value_or(ui.metrics->cy));
  const std::string file = "images/spark_glowcircle.png";
  const bool hasImage = runtime.imageProbe().probe(file, BaseFolder::Resource).has_value();
  // `randomInt` draws from 1 up to these values, so sizes and times below 1 are raised to keep its
  // range valid.
  const int w = std::max(1, static_cast<int>(settings.w));
  const int h = std::max(1, static_cast<int>(settings.h));
  const int time = std::max(1, static_cast<int>(settings.time));
  if (settings.amount <= 0) {
    // No last spark to take it away: it goes once the caller has put it up.
    std::weak_ptr<platform::Group> empty = group;
    runtime.timers().after(0.0,
                           [empty] {
                             if (const auto burst = empty.lock()) burst->removeSelf();
                           },
                           {.owner = group});
  }
  for (int i = 0; i < settings.amount; ++i) {
    std::shared_ptr<DisplayObject> spark;
    if (hasImage) {
      spark = Image::create(file, BaseFolder::Resource, settings.size, settings.size);
    } else {
      // The circle takes a radius, so half the size matches the picture's width: 10 for the
      // default 20.
      spark = platform::Circle::create(settings.size / 2);
    }
    spark->setFillColor(settings.color);
    // Draws of 1 to 5 give scales from 0.9 down to 0.5.
    const double scale = 1.0 - runtime.randomInt(1, 5) / 10.0;
    spark->setScale(scale, scale);
    group->insert(spark);
    // With the defaults a spark lasts 201 to 400 ms and ends between -14 and 15 on both axes,
    // relative to the group's position.
    runtime.transitions().to(spark, {.time = settings.time + runtime.randomInt(1, time),
                                     .x = runtime.randomInt(1, w) - settings.w / 2,
                                     .y = runtime.randomInt(1, h) - settings.h / 2,
                                     .alpha = 0.0,
                                     .onComplete = [](DisplayObject& done) {
                                       // The parent is fetched before the spark leaves it, as it
                                       // could not be reached afterwards. Whichever spark finishes
                                       // last finds the group empty and removes it.
                                       const auto burst = done.parent();
                                       done.removeSelf();
                                       if (burst && burst->numChildren() == 0) burst->removeSelf();
                                     }});
  }
  return group;
}

std::shared_ptr<PingCircle> createPingCirlce(const UiContext& ui, int amount) {
  auto badge = std::make_shared<PingCircle>();
  // The picture goes in first so that the number is drawn over it.
  badge->img = badge->insert(Image::create("images/circle_ping.png", BaseFolder::Resource, 22, 22));
  badge->txt = badge->insert(platform::Text::create(
      ui.runtime->textMeasurer(),
      {.text = std::to_string(amount), .font = ui.options->appFont, .size = 16}));
  return badge;
}

}  // namespace glyphtale
