/*
 * Computes the easing curves as plain functions of the elapsed fraction, without state.
 */
#include "platform/anim/easing.hpp"

#include <cmath>
#include <numbers>

namespace glyphtale::platform::easing {

namespace {
// Sets how far outBack overshoots: it peaks at about 1.10 near t = 0.58.
constexpr double kBack = 1.70158;
// Period 0.3 of the duration and an amplitude equal to the change, so the phase shift is p / 4.
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticShift = kElasticPeriod / 4.0;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}  // namespace

double linear(double t) {
  return t;
}

double inQuad(double t) {
  return t * t;
}

double outQuad(double t) {
  return -t * (t - 2.0);
}

double inOutQuad(double t) {
  // Each half gets its own parabola, meeting at 0.5. For t = 0.75, t becomes 1.5, then 0.5, and
  // the result is 0.875.
  t *= 2.0;
  if (t < 1.0) return 0.5 * t * t;
  t -= 1.0;
  return -0.5 * (t * (t - 2.0) - 1.0);
}

double outExpo(double t) {
  // The formula alone would end at about 0.999, so the end is set exactly.
  return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
}

double outBack(double t) {
  t -= 1.0;
  return t * t * ((kBack + 1.0) * t + kBack) + 1.0;
}

double inElastic(double t) {
  if (t <= 0.0) return 0.0;
  if (t >= 1.0) return 1.0;
  t -= 1.0;
  return -(std::pow(2.0, 10.0 * t) * std::sin((t - kElasticShift) * kTwoPi / kElasticPeriod));
}

double outElastic(double t) {
  if (t <= 0.0) return 0.0;
  // Without this the curve would end near 1.0005.
  if (t >= 1.0) return 1.0;
  return std::pow(2.0, -10.0 * t) * std::sin((t - kElasticShift) * kTwoPi / kElasticPeriod) + 1.0;
}

}  // namespace glyphtale::platform::easing
