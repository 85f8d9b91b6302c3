#pragma once

#include <memory>

#include "foundation/menu_buttons.hpp"
#include "game/overlay_screen.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace glyphtale {

struct GameContext;
class LanguageButton;

// The settings overlay: the sound switch, the language button with its flag menu, and the
// reset of the progress in the current language.
class SettingsMenu : public OverlayScreen {
 public:
  explicit SettingsMenu(GameContext& ctx);

  std::shared_ptr<platform::Rect> plate{};
  std::shared_ptr<platform::Group> soundGroup{};
  std::shared_ptr<platform::Image> soundPicture{};
  std::shared_ptr<platform::Text> soundState{};
  std::shared_ptr<platform::Group> languageGroup{};
  std::shared_ptr<LanguageButton> languageButton{};
  std::shared_ptr<NiceBtn> resetButton{};

  void close() override;
  // The sound switch's picture and state text for `soundStatus`.
  void showSoundState();
  void toggleSound();
  // Asks first; the first button resets.
  void askReset();
  // After a language pick or a reset: the main menu is rebuilt underneath and the settings open
  // again in front, without their fade.
  void reopen();

 private:
  GameContext& ctx_;
};

// `createSettingsMenu`: opens the overlay (at once with `instant`, else with a fade), unless the
// get-more-hints menu or another overlay is open.
void createSettingsMenu(GameContext& ctx, bool instant = false);

}  // namespace glyphtale
