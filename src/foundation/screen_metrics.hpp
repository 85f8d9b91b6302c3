#pragma once

#include "foundation/device_profile.hpp"

namespace glyphtale {

// Screen size in content units and the platform flags, set once at start.
struct ScreenMetrics {
  double screenWidth = 320.0;
  double screenHeight = 568.0;
  double sw = 320.0;
  double sh = 568.0;
  double cx = 160.0;
  double cy = 284.0;
  bool isAndroid = false;
  bool isIpad = false;
  bool isTall = false;
};

ScreenMetrics computeScreenMetrics(const DeviceProfile& device, double contentWidth,
                                   double contentHeight);

}  // namespace glyphtale
