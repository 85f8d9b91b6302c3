#include "foundation/screen_metrics.hpp"

#include <cmath>

namespace glyphtale {
namespace {

// Device pixels per content unit across the visible width.
double pixelsPerUnit(const DeviceProfile& device, double contentWidth) {
  if (!(device.contentScaleX > 0.0) || !(contentWidth > 0.0)) return 0.0;
  return ((contentWidth - 2.0 * device.screenOriginX) / device.contentScaleX) / contentWidth;
}

}  // namespace

ScreenMetrics computeScreenMetrics(const DeviceProfile& device, double contentWidth,
                                   double contentHeight) {
  ScreenMetrics metrics;
  metrics.screenWidth = metrics.sw = contentWidth;
  metrics.screenHeight = metrics.sh = contentHeight;
  metrics.cx = contentWidth / 2.0;
  metrics.cy = contentHeight / 2.0;
  metrics.isAndroid = device.platformName == "Android";
  // A retina phone shows exactly two pixels per unit; the ratio is computed, so allow for
  // rounding around that one value.
  const double ratio = pixelsPerUnit(device, contentWidth);
  metrics.isIpad = ratio > 1.7 && std::abs(ratio - 2.0) > 1e-6;
  metrics.isTall = !metrics.isAndroid && device.model == "iPhone" && device.pixelHeight > 960.0;
  return metrics;
}

}  // namespace glyphtale
