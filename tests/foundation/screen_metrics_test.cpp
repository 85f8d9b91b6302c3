/*
 * Feeds made-up device profiles to computeScreenMetrics and checks the platform flags and content
 * sizes it derives. Two helpers build the profiles: one sets real pixel sizes for the tall check,
 * the other sets only the scale for the tablet check. No app or display is needed.
 */
#include "foundation/screen_metrics.hpp"

#include <gtest/gtest.h>

#include <string>

namespace glyphtale {
namespace {

struct FlagCase {
  std::string name;
  DeviceProfile device;
  bool isAndroid;
  bool isIpad;
  bool isTall;
};

// The scale is 320 / pixelWidth, so a width of 640 gives exactly 2 pixels a unit. That never
// counts as a tablet, which leaves platform, model and height to decide the flags.
DeviceProfile screen(std::string platform, std::string model, double pixelWidth,
                     double pixelHeight) {
  return {.platformName = std::move(platform),
          .model = std::move(model),
          .pixelWidth = pixelWidth,
          .pixelHeight = pixelHeight,
          .contentScaleX = 320.0 / pixelWidth};
}

// r is the pixels per content unit across the visible width: (320 - 2 * origin) / scale / 320.
DeviceProfile withRatio(double ratio, std::string platform = "iPhone OS") {
  // With no origin offset the ratio comes out as 1 / contentScaleX, the value passed in. The model
  // stays "iPad" even where no tablet is expected, so the flag must follow the ratio and not the
  // name.
  return {.platformName = std::move(platform), .model = "iPad", .contentScaleX = 1.0 / ratio};
}

TEST(ScreenMetrics, PlatformFlagsFollowTheDevice) {
  // 1.8, 2.1 and 2.5 are tablets, 1 and 1.7 are not, and 2 is an exception inside the range that
  // has to allow for rounding. A zero scale would make the ratio infinite, which would pass a bare
  // lower bound.
  const FlagCase cases[] = {
      {"retina phone, exactly 2 pixels a unit", withRatio(2.0), false, false, false},
      {"2 up to rounding", withRatio(2.0 + 1e-12), false, false, false},
      {"r 2.1 is a tablet", withRatio(2.1), false, true, false},
      {"r 1.8 is a tablet", withRatio(1.8), false, true, false},
      {"r 1.7 is not", withRatio(1.7), false, false, false},
      {"r 1 is not", withRatio(1.0), false, false, false},
      {"the offsets count: (320 - 32) / 0.5 / 320 = 1.8",
       {.contentScaleX = 0.5, .screenOriginX = 16.0},
       false,
       true,
       false},
      {"iPhone 960 high is not tall", screen("iPhone OS", "iPhone", 640, 960), false, false, false},
      {"iPhone 1136 high is tall", screen("iPhone OS", "iPhone", 640, 1136), false, false, true},
      {"a model other than iPhone is never tall", screen("iPhone OS", "iPod touch", 640, 1136),
       false, false, false},
      {"Android is never tall", screen("Android", "iPhone", 640, 1136), true, false, false},
      {"an Android tablet", withRatio(2.5, "Android"), true, true, false},
      {"a desktop name is not Android", screen("Linux", "desktop", 640, 1136), false, false, false},
      {"only the exact name is Android", screen("android", "x", 640, 1136), false, false, false},
      {"a zero scale is no tablet", {.contentScaleX = 0.0}, false, false, false},
  };
  for (const FlagCase& c : cases) {
    // The content size is the same for all cases, so isTall can only come from the device's own
    // pixel height.
    const ScreenMetrics metrics = computeScreenMetrics(c.device, 320, 568);
    EXPECT_EQ(metrics.isAndroid, c.isAndroid) << c.name;
    EXPECT_EQ(metrics.isIpad, c.isIpad) << c.name;
    EXPECT_EQ(metrics.isTall, c.isTall) << c.name;
  }
}

TEST(ScreenMetrics, SizesAreInContentUnits) {
  const ScreenMetrics metrics = computeScreenMetrics({}, 320, 568);
  EXPECT_EQ(metrics.screenWidth, 320);
  EXPECT_EQ(metrics.sw, 320);
  EXPECT_EQ(metrics.screenHeight, 568);
  EXPECT_EQ(metrics.sh, 568);
  EXPECT_EQ(metrics.cx, 160);
  EXPECT_EQ(metrics.cy, 284);
}

}  // namespace
}  // namespace glyphtale
