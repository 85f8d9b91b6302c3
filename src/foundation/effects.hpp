#pragma once

#include <memory>
#include <optional>

#include "foundation/ui_context.hpp"
#include "platform/display/color.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"

namespace glyphtale {

struct AnimateAlphaSettings {
  double time = 200.0;
  double target = 1.0;
  double start = 0.0;
};

// Sets the object's alpha to the start value and fades it linearly to the target.
platform::TransitionHandle animateAlpha(const UiContext& ui,
                                        const std::shared_ptr<platform::DisplayObject>& object,
                                        AnimateAlphaSettings settings = {});

// Pops the object out of its centre: from scale 0.2 to 1 over 800 ms with an elastic ease-out.
// With a delay it waits on the timer-and-transition manager, and pops only if the object is
// still there then. Does nothing for an object that is gone.
void popEffect(const UiContext& ui, const std::shared_ptr<platform::DisplayObject>& object,
               double delayMs = 0.0);

struct SparkePopSettings {
  double w = 30.0;
  double h = 30.0;
  int amount = 20;
  double time = 200.0;
  std::optional<double> x{};  // unset: the screen's centre
  std::optional<double> y{};
  platform::Color color{};
  double size = 20.0;
};

// A burst of sparks that fly out of x, y and fade; the group removes itself with its last spark.
// The caller inserts it.
std::shared_ptr<platform::Group> createSparkePop(const UiContext& ui,
                                                 SparkePopSettings settings = {});

// A small count badge.
class PingCircle : public platform::Group {
 public:
  std::shared_ptr<platform::Image> img;
  std::shared_ptr<platform::Text> txt;
};

std::shared_ptr<PingCircle> createPingCirlce(const UiContext& ui, int amount = 1);

}  // namespace glyphtale
