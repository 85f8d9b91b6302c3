/*
 * Adds a step to the clock; a single infinite step would otherwise make every later reading
 * infinite.
 */
#include "platform/time/clock.hpp"

#include <cmath>

namespace glyphtale::platform {

void Clock::advance(double ms) {
  if (std::isfinite(ms) && ms > 0.0) nowMs_ += ms;
}

}  // namespace glyphtale::platform
