/*
 * Shrinks display objects to given maximums by setting their scale.
 */
#include "foundation/fit_to_box.hpp"

namespace glyphtale {

bool scaleToBox(const std::shared_ptr<platform::DisplayObject>& object,
                std::optional<double> maxWidth, std::optional<double> maxHeight) {
  if (!object) return false;
  // The strict comparison leaves an object that just fits untouched, and for a maximum of zero or
  // more it keeps the divisor above zero.
  if (maxHeight && *maxHeight < object->height()) object->setYScale(*maxHeight / object->height());
  if (maxWidth && *maxWidth < object->width()) object->setXScale(*maxWidth / object->width());
  return true;
}

bool scaleToUniformBox(const std::shared_ptr<platform::DisplayObject>& object, double maxWidth) {
  if (!object) return false;
  if (maxWidth < object->width()) {
    const double scale = maxWidth / object->width();
    object->setScale(scale, scale);
  }
  return true;
}

}  // namespace glyphtale
