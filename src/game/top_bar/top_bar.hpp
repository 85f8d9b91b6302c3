#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/game_state.hpp"
#include "game/top_bar/rank_bar.hpp"
#include "platform/anim/transitions.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"

namespace glyphtale {

struct GameContext;

// The bar along the top of the screen: the back icon, the shop button, the close button of the
// menu overlays and, on the puzzle screen, the rank bar. Its operations are its own.
class TopBar : public platform::Group {
 public:
  static constexpr double kHeight = 80.0;
  static constexpr double kIconsY = 30.0;
  static constexpr double kRankBarY = 82.0;
  static constexpr double kPressDepth = 2.0;

  explicit TopBar(GameContext& ctx) : ctx_(ctx) {}

  std::shared_ptr<RankBar> rb{};
  std::shared_ptr<platform::Image> plate{};
  std::shared_ptr<platform::Image> shopButton{};
  std::shared_ptr<platform::Image> cb{};  // the close button
  std::shared_ptr<platform::Image> backIcon{};
  SlideType currentMode = SlideType::None;

  // The main menu's: no back icon, no rank bar, no shop button; the puzzle's: all three.
  void setMode(SlideType mode);
  void showRankBar();
  void hideRankBar();
  void showCloseButton();
  void hideCloseButton();
  // Recomputes the rank values and moves the bar to them, with a sparkle sweep.
  void updateRankBar();
  void getRankValues();
  // Back to a new main menu from the puzzle screen.
  void goBack();

 private:
  friend std::shared_ptr<TopBar> createTopBar(GameContext& ctx);
  void closeOverlays();

  GameContext& ctx_;
  platform::TransitionHandle rankFade_{};
  platform::TransitionHandle shopFade_{};
  platform::TransitionHandle backFade_{};
};

// Builds the bar in mode "mainmenu"; it fades in after a moment.
std::shared_ptr<TopBar> createTopBar(GameContext& ctx);

}  // namespace glyphtale
