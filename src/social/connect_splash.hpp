#pragma once

#include <memory>

#include "foundation/menu_buttons.hpp"
#include "game/module_calls.hpp"
#include "game/overlay_screen.hpp"
#include "platform/display/group.hpp"

namespace glyphtale {

struct GameContext;
class FbHelper;

// The connect splash: asks the player to log in to the social network for a reward. It can only
// be left through its own buttons; a login from it pays once and rebuilds the main menu.
class ConnectSplash : public OverlayScreen {
 public:
  static constexpr double kDefaultEntranceMs = 600.0;

  ConnectSplash(GameContext& ctx, FbHelper& fb);

  std::shared_ptr<platform::DisplayObject> headline;
  std::shared_ptr<platform::DisplayObject> text;
  std::shared_ptr<NiceBtn> loginButton;
  std::shared_ptr<NiceBtn> cancelButton;

  void close() override;
  // The login from the splash's button, or from its alert, which pays more.
  void login(bool fromAlert);
  void askBeforeLeaving();

 private:
  friend void showFacebookStartMenu(GameContext& ctx, FbHelper& fb, double entranceMs);
  void build(double entranceMs);
  void loggedIn(const SocialResult& result);

  GameContext& ctx_;
  FbHelper& fb_;
  bool fromAlert_ = false;
  bool rewarded_ = false;
  bool closed_ = false;
};

// `showFacebookStartMenu`: opens the splash with an entrance of `entranceMs`, unless another
// overlay is open.
void showFacebookStartMenu(GameContext& ctx, FbHelper& fb,
                           double entranceMs = ConnectSplash::kDefaultEntranceMs);

}  // namespace glyphtale
