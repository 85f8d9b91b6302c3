#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/boxed_text.hpp"
#include "foundation/touch_pop.hpp"
#include "foundation/ui_context.hpp"
#include "platform/display/group.hpp"
#include "platform/display/text.hpp"

namespace glyphtale {

// A button pressed through touchPop. It does not stop the touch from reaching what lies below.
class PopButton : public platform::Group, public PressState {
 public:
  std::function<void()> func{};
  bool rePressable = false;
};

struct ButtonSettings {
  std::string txt = " ";
  double txtSize = 62.0;
  platform::Color color = platform::Color::gray(0.0);
  platform::Color bgcolor{};
  std::function<void()> func{};  // none: the button takes no touches
  bool rePressable = false;
  double xWholeScaler = 1.0;
  double yWholeScaler = 1.0;
};

// A caption on a wide box with a deep shadow; one-shot unless re-pressable.
class BoxButton : public PopButton {
 public:
  std::shared_ptr<BoxedText> content;
};

std::shared_ptr<BoxButton> createButton(const UiContext& ui, ButtonSettings settings = {});

struct TextButtonSettings {
  std::string txt = " ";
  double txtSize = 20.0;
  std::function<void()> func{};
  bool rePressable = false;
};

// A faint black caption that presses like createButton's; anchored at its centre.
class TextButton : public PopButton {
 public:
  std::shared_ptr<platform::Text> txt;
};

std::shared_ptr<TextButton> createTextButton(const UiContext& ui, TextButtonSettings settings = {});

}  // namespace glyphtale
