/*
 * Compares eight easing functions with tabled values at seven moments, to within 1e-9. Each takes
 * the elapsed share of the time and gives the share of the change made, which can leave the range
 * 0 to 1 on the back and elastic curves.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/anim/easing.hpp"

namespace glyphtale::platform {
namespace {

// The expected values are matched by index with the times in the test, so both must keep the same
// order.
struct Curve {
  const char* name;
  Easing ease;
  // At t = 0, 0.1, 0.25, 0.5, 0.75, 0.9, 1: Penner's published (t, b, c, d) equations evaluated
  // in python3 with b = 0, c = 1, d = 800.
  std::array<double, 7> expected;
};

TEST(Easing, MatchesPennersEquations) {
  constexpr std::array<double, 7> ts = {0, 0.1, 0.25, 0.5, 0.75, 0.9, 1};
  // For example, outQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
  const Curve curves[] = {
      {"linear", easing::linear, {0, 0.1, 0.25, 0.5, 0.75, 0.9, 1}},
      {"inQuad", easing::inQuad, {0, 0.01, 0.0625, 0.25, 0.5625, 0.81, 1}},
      {"outQuad", easing::outQuad, {0, 0.19, 0.4375, 0.75, 0.9375, 0.99, 1}},
      {"inOutQuad", easing::inOutQuad, {0, 0.02, 0.125, 0.5, 0.875, 0.98, 1}},
      {"outExpo",
       easing::outExpo,
       {0, 0.5, 0.823223304703, 0.96875, 0.994475728272, 0.998046875, 1}},
      {"outBack",
       easing::outBack,
       {0, 0.40882798, 0.8174096875, 1.0876975, 1.0641365625, 1.01431422, 1}},
      {"inElastic",
       easing::inElastic,
       {0, 0.001953125, -0.005524271728, -0.015625, 0.088388347648, -0.25, 1}},
      {"outElastic",
       easing::outElastic,
       {0, 1.25, 0.911611652352, 1.015625, 1.005524271728, 0.998046875, 1}},
  };
  for (const auto& c : curves) {
    for (std::size_t i = 0; i < ts.size(); ++i) {
      EXPECT_NEAR(c.ease(ts[i]), c.expected[i], 1e-9) << c.name << " at " << ts[i];
    }
  }
}

}  // namespace
}  // namespace glyphtale::platform
