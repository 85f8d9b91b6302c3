#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/touch_pop.hpp"
#include "game/game_context.hpp"
#include "game/module_calls.hpp"
#include "game/overlay_screen.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "promotion/free_hints.hpp"

namespace glyphtale {

// One row of the get-more-hints menu: a tinted plate naming a bonus action and what it pays.
class BonusRow : public platform::Group {
 public:
  static constexpr double kWidth = 256.0;
  static constexpr double kHeight = 64.0;
  static constexpr double kScale = 0.9;
  static constexpr double kDimmed = 0.4;
  static constexpr double kPressDepth = 4.0;
  // How far a finger may move on a row before the list takes the touch.
  static constexpr double kScrollSlop = 16.0;

  std::string action;
  int amount = 0;
  // Done when the menu was built: dimmed, and the list scrolls under a touch on it.
  bool done = false;
  // Dimmed by its grant in this opening.
  bool deactivated = false;
  double homeY = 0.0;
  std::shared_ptr<platform::Image> plate;
  std::shared_ptr<platform::Text> label;
  std::shared_ptr<platform::Text> amountText;

  // Dims the row; in release builds it takes no more presses.
  void deactivate();

 private:
  friend class HintsMenu;
  bool releaseBuild_ = true;
};

// The get-more-hints menu: the text for its source over a scrolling list of the bonus actions
// of the document (or the built-in ones). An overlay on the game's screens, which the top bar's
// close button closes.
class HintsMenu : public OverlayScreen {
 public:
  HintsMenu(GameContext& ctx, FreeHints& hints, std::string source);

  std::string source;
  // The value the opening's design event carried, for the rows' events.
  double openedAt = 0.0;
  std::shared_ptr<platform::Rect> plate;
  std::shared_ptr<platform::ScrollView> list;
  std::shared_ptr<platform::Group> topText;
  std::shared_ptr<platform::Group> bonusSection;
  std::vector<std::shared_ptr<BonusRow>> rows;

  void close() override;

 private:
  friend void showCoinsAlert(GameContext& ctx, FreeHints& hints, const std::string& source);
  void build();
  void buildBonusSection(double top);
  std::shared_ptr<BonusRow> buildRow(const std::string& action, double y);
  bool pressRow(platform::TouchEvent& event, BonusRow& row);
  std::string labelOf(const std::string& action) const;

  GameContext& ctx_;
  FreeHints& hints_;
};

// `showCoinsAlert`: opens the menu, unless it or another overlay is open. An empty source counts
// as "general".
void showCoinsAlert(GameContext& ctx, FreeHints& hints, const std::string& source);

// The get-more-hints menu as the game calls it, with the free-hint actions behind its rows.
class GetMoreHints : public HintShop {
 public:
  GetMoreHints(std::function<GameContext&()> context, RatingPrompt& rating,
               PurchasePopup showReward);

  void showBuyMenu(const std::string& source) override { showCoinsAlert(source); }
  void showCoinsAlert(const std::string& source) override;
  FreeHints& freeHints() { return hints_; }

 private:
  std::function<GameContext&()> context_;
  FreeHints hints_;
};

}  // namespace glyphtale
