#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/touch_pop.hpp"
#include "foundation/ui_context.hpp"
#include "platform/display/color.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace glyphtale {

// The press of the wide buttons: sinks while held, acts when let go.
class MenuButton : public platform::Group {
 public:
  static constexpr double kPressDepth = 4.0;
  // How far a finger may move on a button in a scroll view before the list takes the touch.
  static constexpr double kScrollSlopY = 16.0;
  static constexpr double kScrollSlopX = 1600.0;

  // Read when a touch ends, so it may be replaced after building.
  std::function<void()> func{};
  // Either false: touches are swallowed and nothing happens.
  bool canClick = true;
  bool canPress = true;
  std::weak_ptr<platform::ScrollView> scrollParent{};

  // The press handler; the button sound and `func` follow a touch that ends on it.
  bool onPress(platform::TouchEvent& event, Sound& sound);

 private:
  PressState press_{};
};

struct NiceBtnSettings {
  std::string type = "play";  // the icon; "nonenone": none
  platform::Color fillColor = platform::Color::bytes(200, 200, 200);
  std::optional<std::string> txt{};  // unset: the text of main_btn_play; "nonenone": none
  std::optional<double> w{};         // unset: the screen width
  double h = 80.0;
  std::function<void()> func{};
  std::shared_ptr<platform::ScrollView> scrollParent{};
  std::optional<int> coinsamount{};
};

// The wide menu button: a tinted plate with an icon, a caption, and an arrow or a pulsing
// reward badge. Its origin is the middle of the plate.
class NiceBtn : public MenuButton {
 public:
  std::string type;
  platform::Color fillColor;
  std::string theTxt;
  double buttonWidth = 0.0;
  double buttonHeight = 0.0;
  std::optional<int> coinsamount{};

  std::shared_ptr<platform::Image> img;
  std::shared_ptr<platform::Group> tg;
  std::shared_ptr<platform::Text> txt;
  std::shared_ptr<platform::Image> icon;
  std::shared_ptr<platform::Group> lvl;
  std::shared_ptr<platform::Image> arrow;
};

std::shared_ptr<NiceBtn> createNiceBtn(const UiContext& ui, NiceBtnSettings settings = {});

// The social-network login button. Without a caption: the text of fb_login; without an action
// it writes to the console.
class FacebookButton : public MenuButton {
 public:
  std::shared_ptr<platform::Image> img;
  std::shared_ptr<platform::Text> txt;
  std::shared_ptr<platform::Text> txtShadow;
};

std::shared_ptr<FacebookButton> createFacebookButton(const UiContext& ui,
                                                     std::optional<std::string> text = {},
                                                     std::function<void()> func = {});

}  // namespace glyphtale
