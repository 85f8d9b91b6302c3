#pragma once

#include <memory>
#include <string>

#include "platform/display/display_object.hpp"
#include "platform/display/text_measurer.hpp"

namespace glyphtale::platform {

enum class TextAlign { Left, Center, Right };

struct TextOptions {
  std::string text{};
  std::string font{};
  double size = 12.0;
  Color color{};
  double wrapWidth = 0.0;  // 0: no wrapping
  TextAlign align = TextAlign::Left;
  double lineHeight = 0.0;  // 0: the font's own
};

// A text in one font, size and colour (the fill colour), anchored at its centre. Its size comes
// from the measurer it was made with; with a wrap width the box is that wide and lines are
// aligned in it. Setting its width or height scales it.
class Text : public DisplayObject {
 public:
  Text(std::shared_ptr<const TextMeasurer> measurer, TextOptions options);
  static std::shared_ptr<Text> create(std::shared_ptr<const TextMeasurer> measurer,
                                      TextOptions options) {
    return std::make_shared<Text>(std::move(measurer), std::move(options));
  }

  const std::string& text() const { return options_.text; }
  void setText(std::string text);
  const std::string& font() const { return options_.font; }
  void setFont(std::string font);
  double fontSize() const { return options_.size; }
  void setFontSize(double size);
  double wrapWidth() const { return options_.wrapWidth; }
  void setWrapWidth(double width);
  TextAlign align() const { return options_.align; }
  void setAlign(TextAlign align) { assign(options_.align, align); }
  double lineHeight() const { return options_.lineHeight; }
  void setLineHeight(double lineHeight);

  Bounds localBox() const override;

 private:
  const TextSize& measured() const;

  std::shared_ptr<const TextMeasurer> measurer_;
  TextOptions options_;
  mutable TextSize size_;
  mutable bool measuredValid_ = false;
};

}  // namespace glyphtale::platform
