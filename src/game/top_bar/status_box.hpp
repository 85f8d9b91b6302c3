#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/options.hpp"
#include "foundation/texts.hpp"
#include "game/top_bar/rank_values.hpp"
#include "platform/anim/transitions.hpp"
#include "platform/display/group.hpp"

namespace glyphtale {

struct GameContext;
class RankBar;

// The box under the rank bar that spells out the rank values; it fades out by itself after a
// while, or at once on a tap.
class StatusBox : public platform::Group {
 public:
  static constexpr double kFadeInMs = 600.0;
  static constexpr double kShownMs = 5000.0;
  static constexpr double kFadeOutMs = 600.0;
  static constexpr double kQuickFadeOutMs = 200.0;

  explicit StatusBox(platform::Transitions& transitions) : transitions_(transitions) {}

  // Drops the pending fade-out and fades out quickly; then the box is removed.
  void hide();

 private:
  friend std::shared_ptr<StatusBox> showStatusBox(GameContext& ctx, RankBar& rankBar);
  platform::Transitions& transitions_;
  bool hiding_ = false;
};

// The text of "bar_status" with the rank values in place of its placeholders.
std::string statusText(const Texts& lang, const RankValues& rank);

// `showStatusBox`: shows the box under the rank bar, or gives the one already shown.
std::shared_ptr<StatusBox> showStatusBox(GameContext& ctx, RankBar& rankBar);

}  // namespace glyphtale
