#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/color.hpp"
#include "platform/display/group.hpp"
#include "platform/display/text.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale::platform {

struct TextBoxSettings {
  std::string text{};
  std::string font{};
  double size = 16.0;
  Color color = Color::gray(0.0);
  double width = 200.0;
  double height = 130.0;
  // Typing stops here, counted in characters (code points). A longer starting text is kept.
  std::size_t maxLength = 140;
};

// An editable text without background, centred on its position: the text wraps at the box's
// width from its top left, with the caret after the last character while the box has the
// keyboard focus. Typing appends, backspace deletes the last character as a reader sees it
// (an accent or an emoji's modifiers go with their base). A tap gives it the focus.
class TextBox : public Group {
 public:
  static constexpr const char* kCaret = "|";

  TextBox(Runtime& runtime, TextBoxSettings settings);
  ~TextBox() override;
  static std::shared_ptr<TextBox> create(Runtime& runtime, TextBoxSettings settings);

  const std::string& text() const { return text_; }
  // Called after every edit with the whole text.
  void setOnChange(std::function<void(const std::string&)> onChange) {
    onChange_ = std::move(onChange);
  }

  void focus();
  void blur();
  bool hasFocus() const;

 private:
  void build();
  void apply(const TextInputEvent& event);
  void show();

  Runtime& runtime_;
  TextBoxSettings settings_;
  std::string text_;
  std::shared_ptr<Text> shown_;
  std::function<void(const std::string&)> onChange_;
  TextInput::FocusId focus_ = 0;
};

}  // namespace glyphtale::platform
