/*
 * Keeps the options of a text object and works out its box on demand. Setters that affect the size
 * drop the cached measurement and mark the object changed; the next localBox call measures again
 * through measured().
 */
#include "platform/display/text.hpp"

namespace glyphtale::platform {

Text::Text(std::shared_ptr<const TextMeasurer> measurer, TextOptions options)
    : DisplayObject(DisplayKind::Text, true),
      measurer_(std::move(measurer)),
      options_(std::move(options)) {
  // options_.color is just the starting value; the fill colour is set from it here.
  setFillColor(options_.color);
}

void Text::setText(std::string text) {
  options_.text = std::move(text);
  measuredValid_ = false;
  markChanged();
}

void Text::setFont(std::string font) {
  options_.font = std::move(font);
  measuredValid_ = false;
  markChanged();
}

void Text::setFontSize(double size) {
  options_.size = size;
  measuredValid_ = false;
  markChanged();
}

void Text::setWrapWidth(double width) {
  options_.wrapWidth = width;
  measuredValid_ = false;
  markChanged();
}

void Text::setLineHeight(double lineHeight) {
  options_.lineHeight = lineHeight;
  measuredValid_ = false;
  markChanged();
}

const TextSize& Text::measured() const {
  if (!measuredValid_) {
    // Without a measurer the size is zero, and that result is cached like a real one.
    size_ = measurer_ ? measurer_->measure(options_.text, options_.font, options_.size,
                                           options_.wrapWidth, options_.lineHeight)
                      : TextSize{};
    measuredValid_ = true;
  }
  return size_;
}

Bounds Text::localBox() const {
  const TextSize& s = measured();
  // The wrap width wins even when the lines are narrower: wrapped at 200 and measured as 120 by
  // 40, the box is 200 by 40.
  return Bounds::of(0.0, 0.0, options_.wrapWidth > 0.0 ? options_.wrapWidth : s.width, s.height);
}

}  // namespace glyphtale::platform
