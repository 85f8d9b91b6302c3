#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/display/touch_event.hpp"
#include "platform/runtime/timers.hpp"

namespace glyphtale {

struct GameContext;
class PingCircle;
class QuestionGroup;

// A hint button ("reveal" or "bomb") with the player's count of that hint. Its origin is its
// centre.
class HintButton : public platform::Group {
 public:
  static constexpr double kWidth = 98.0;
  static constexpr double kHeight = 40.0;

  explicit HintButton(GameContext& ctx) : ctx_(&ctx) {}

  std::string hintType;
  int currentValue = 0;
  double homeY = 0.0;
  std::shared_ptr<platform::Image> img;
  std::shared_ptr<platform::Text> label;

  // Redraws the label from the save store: the count, or the buy-more text at 0.
  void updateValue();

 private:
  GameContext* ctx_;
};

// The hint bar of a puzzle screen: the reveal and bomb buttons under the answer row, and the
// two side buttons beside the emoji plate that open the get-more-hints menu.
class HintBar : public platform::Group {
 public:
  HintBar(GameContext& ctx, std::weak_ptr<QuestionGroup> screen)
      : ctx_(&ctx), screen_(std::move(screen)) {}

  std::map<std::string, std::shared_ptr<HintButton>, std::less<>> hintButtons;
  // The side buttons and the badge.
  std::shared_ptr<platform::Group> hintBtns;
  std::shared_ptr<platform::Image> shopBtn;
  std::shared_ptr<platform::Image> freeBtn;
  std::shared_ptr<PingCircle> pingCircle;
  // Pops the two hint buttons now and then while the puzzle is in front.
  platform::TimerHandle hintpopper{};
  // Presses made while the count was above 0, on this screen.
  int bombsUsed = 0;
  int revealsUsed = 0;

  // Spends a bomb and takes up to five wrong tiles away; nothing when none is left.
  void useBomb();
  // One wrong tile away, from the keyboard or from the answer row.
  void bombAction();
  // Spends a reveal and places one correct letter; nothing when none is left.
  void useReveal();
  // One correct letter locked on its place, without spending a hint. Nothing once the puzzle is
  // solved or no correct tile is left.
  void revealAction();
  bool pressHint(platform::TouchEvent& event, HintButton& button);
  std::shared_ptr<HintButton> createHintButton(const std::string& type);

  std::shared_ptr<HintButton> button(std::string_view type) const;

 private:
  void pressed(HintButton& button);

  GameContext* ctx_;
  std::weak_ptr<QuestionGroup> screen_;
};

// Builds the hint bar with its buttons at `y`, the side buttons at `sideY`, and starts the
// popper that draws the eye to the hint buttons.
std::shared_ptr<HintBar> createHintButtons(GameContext& ctx,
                                           const std::weak_ptr<QuestionGroup>& screen, double y,
                                           double sideY);

}  // namespace glyphtale
