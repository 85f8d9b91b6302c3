#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "foundation/save_store.hpp"
#include "game/game_context.hpp"
#include "game/module_calls.hpp"
#include "promotion/rating_prompt.hpp"

namespace glyphtale {

// The free-hint actions: each bonus action ("facebook", "vungle", "rate", a link of the
// bonus-actions document, ...) does something for the game and pays reveal hints once per done
// flag "bonus_" + action. A failed or cancelled action pays nothing and can be started again.
class FreeHints {
 public:
  static constexpr double kGrantDelayMs = 1000.0;
  static constexpr int kFallbackReward = 1;

  // The game context is looked up at each call: the App builds it after the modules.
  FreeHints(std::function<GameContext&()> context, RatingPrompt& rating, PurchasePopup showReward);
  ~FreeHints() = default;
  FreeHints(const FreeHints&) = delete;
  FreeHints& operator=(const FreeHints&) = delete;

  // What the action pays: the document's amount, else the settings', else 1 (0 counts).
  int rewardOf(std::string_view action) const;
  // Whether the action has a done flag, without which it cannot pay once.
  static bool hasDoneFlag(std::string_view action);

  // `getBonusHints`: starts the action; `deactivate`, when given, dims the row that started it
  // once the reward is granted. Nothing while the same action waits for its report.
  void getBonusHints(const std::string& action, std::function<void()> deactivate = {});
  bool isPending(std::string_view action) const { return pending_.contains(action); }

 private:
  // The one report of an action that waits for one: a success grants, anything else pays
  // nothing; later reports are ignored.
  ShareDone reportOnce(const std::string& action, int amount, std::function<void()> deactivate);
  void grant(const std::string& action, int amount, const std::function<void()>& deactivate);
  // Opens the link; false when it could not be opened.
  bool open(const std::string& link) const;
  void openActionLink(const std::string& action) const;

  std::function<GameContext&()> context_;
  RatingPrompt& rating_;
  PurchasePopup showReward_;
  std::set<std::string, std::less<>> pending_;
  // Reports and timers that outlive this module do nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace glyphtale
