#pragma once

#include <memory>

#include "foundation/menu_buttons.hpp"
#include "game/screens/screen.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"

namespace glyphtale {

struct GameContext;

// The first screen: the logo, the Play button with the number of the next puzzle, Shop and
// Settings, the way to the social network, the list of the maker's other apps and the button
// of the more-apps screen.
class MainMenu : public Screen {
 public:
  using Screen::Screen;

  std::shared_ptr<platform::Image> logo{};
  std::shared_ptr<NiceBtn> playButton{};
  std::shared_ptr<NiceBtn> shopButton{};
  std::shared_ptr<NiceBtn> settingsButton{};
  // The login; once logged in, the friends' scores.
  std::shared_ptr<FacebookButton> socialButton{};
  std::shared_ptr<platform::Text> playNumber{};
  std::shared_ptr<platform::DisplayObject> carousel{};
  // In the bottom right corner, over the list.
  std::shared_ptr<platform::DisplayObject> moreAppsButton{};
};

// `createMainMenu`: with `keepBarMode` the top bar keeps its mode, else it switches to the main
// menu's. Cancels every timer and transition of the timer-and-transition manager first.
std::shared_ptr<MainMenu> createMainMenu(GameContext& ctx, bool keepBarMode = false);

// `reCreateMainMenu`: a new main menu in place of the one in front, in the bar's mode.
void reCreateMainMenu(GameContext& ctx);

}  // namespace glyphtale
