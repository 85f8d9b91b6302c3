#include "game/progression/slides.hpp"

#include "game/game_context.hpp"

namespace glyphtale {
namespace {

constexpr double kSlideMs = 500.0;

// How far right of its origin the middle of the object lies, in its parent's units.
double middleOffset(const platform::DisplayObject& object) {
  const platform::Bounds box = object.localBox();
  if (box.isEmpty()) return 0.0;
  return object.xScale() * ((box.xMin + box.xMax) / 2.0 - object.pivot().x);
}

}  // namespace

void animateSlides(GameContext& ctx, const std::shared_ptr<platform::DisplayObject>& oldScreen,
                   const std::shared_ptr<platform::DisplayObject>& newScreen,
                   SlideDirection direction, std::function<void()> afterRemoval) {
  const bool right = direction == SlideDirection::Right;
  const double sw = ctx.metrics.sw;
  platform::Transitions& transitions = ctx.runtime.transitions();
  if (oldScreen) {
    // The old screen's middle goes from the middle of the screen to the target, so that a
    // screen that spans it does not jump when the slide starts.
    const double offset = middleOffset(*oldScreen);
    oldScreen->setX(ctx.metrics.cx - offset);
    transitions.to(oldScreen, {.time = kSlideMs,
                               .easing = platform::easing::outBack,
                               .x = (right ? 2.0 * sw : -sw) - offset,
                               .onComplete = [afterRemoval](platform::DisplayObject& gone) {
                                 gone.removeSelf();
                                 if (afterRemoval) afterRemoval();
                               }});
  }
  if (newScreen) {
    newScreen->setX(right ? -sw : sw);
    transitions.to(newScreen, {.time = kSlideMs, .easing = platform::easing::outBack, .x = 0.0});
  }
}

ScreenStack::Entrance slideEntrance(GameContext& ctx, SlideDirection direction) {
  return [&ctx, direction](const std::shared_ptr<Screen>& leaving,
                           const std::shared_ptr<Screen>& entering) {
    animateSlides(ctx, leaving, entering, direction);
  };
}

}  // namespace glyphtale
