#pragma once

#include <memory>

#include "platform/anim/transitions.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace glyphtale {

struct GameContext;
class StatusBox;

// The rank bar of the top bar: a plate, a frame, a fill with its end caps that shows how far the
// player has come within the rank, the level text, and the area that opens the status box. Its
// origin is the middle of the bar's left edge.
class RankBar : public platform::Group {
 public:
  static constexpr double kFillWidth = 90.0;
  static constexpr double kCapWidth = 8.0;

  std::shared_ptr<platform::Image> plate{};
  std::shared_ptr<platform::Image> frame{};
  std::shared_ptr<platform::Image> fill{};
  std::shared_ptr<platform::Image> leftCap{};
  std::shared_ptr<platform::Image> rightCap{};
  std::shared_ptr<platform::Text> levelText{};
  // Invisible, over the level text; it takes touches.
  std::shared_ptr<platform::Rect> levelArea{};
  std::weak_ptr<StatusBox> statusBox{};

  // `scaleBar`: the fill grows or shrinks from its left end to `percent` of its width, the right
  // cap moving with its end; below 1 % the fill and its caps fade out.
  void scaleBar(platform::Transitions& transitions, double percent);

 private:
  friend std::shared_ptr<RankBar> createRankBar(GameContext& ctx);
  double fillLeft_ = 0.0;
};

// Builds the rank bar for the current rank values, with an empty fill.
std::shared_ptr<RankBar> createRankBar(GameContext& ctx);

// The level text of a level: "bar_level", two blanks and the level, upper-cased.
std::shared_ptr<platform::Text> makeLevelText(GameContext& ctx, int level);

}  // namespace glyphtale
