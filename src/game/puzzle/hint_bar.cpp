/*
 * Runs the hint buttons, from the tap to the change on the puzzle. A tap passes through pressHint
 * and touchPop to pressed, which reads the stock in the save store and then either spends a hint
 * or opens the shop menu. The hints work on the keyboard's two shuffled tile lists, taking from
 * the back, and place or remove letters through the answer row and the screen. The bar holds its
 * screen weakly, so each step locks it again and does nothing once it is gone. createHintButtons
 * assembles the bar and starts a repeating timer that pops the buttons.
 */
#include "game/puzzle/hint_bar.hpp"

#include <string>

#include "ads/bonus_coins.hpp"
#include "foundation/effects.hpp"
#include "foundation/fit_to_box.hpp"
#include "foundation/save_store.hpp"
#include "foundation/sound.hpp"
#include "foundation/touch_pop.hpp"
#include "foundation/usage_events.hpp"
#include "game/game_context.hpp"
#include "game/puzzle/question_group.hpp"
#include "game/puzzle/video_button.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Image;

namespace {

constexpr double kSideWidth = 41.0;
constexpr double kSideHeight = 58.0;
// Measured to the button's centre: with a half width of 49, the bomb button ends 9 units from the
// right edge.
constexpr double kBombFromRight = 58.0;
constexpr double kPopperMs = 7000.0;

}  // namespace

void HintButton::updateValue() {
  // The first call comes before there is a label. Later calls build a new text, so the fit below
  // starts from size 14 and not from an earlier scale.
  if (label) label->removeSelf();
  currentValue = hintType == "bomb" ? ctx_->db->getBombs() : ctx_->db->getReveals();
  label = insert(platform::Text::create(
      ctx_->runtime.textMeasurer(),
      {.text = currentValue > 0 ? std::to_string(currentValue) : ctx_->lang.get("hints_buymore"),
       .font = ctx_->options.tileFont,
       .size = 14.0,
       .color = platform::Color::gray(1.0),
       .align = platform::TextAlign::Right}));
  scaleToBox(label, 50.0);
  // Anchored at its right end, so a longer count grows to the left: the text ends at x 41, 8 units
  // inside the button's edge.
  label->setAnchor(1.0, 0.5);
  label->setPosition(kWidth / 2 - 8.0, -2.0);
}

std::shared_ptr<HintButton> HintBar::button(std::string_view type) const {
  // The map's transparent comparison lets a string_view be looked up without building a string.
  const auto found = hintButtons.find(type);
  return found == hintButtons.end() ? nullptr : found->second;
}

// The bar must already be owned by a shared_ptr, because shared_from_this is used here. The caller
// inserts the button and sets its homeY, which pressHint reads only when a touch arrives.
std::shared_ptr<HintButton> HintBar::createHintButton(const std::string& type) {
  auto button = std::make_shared<HintButton>(*ctx_);
  button->hintType = type;
  button->img = button->insert(Image::create("images/hint_" + type + ".png", BaseFolder::Resource,
                                             HintButton::kWidth, HintButton::kHeight));
  button->updateValue();
  // The button keeps its handler and the bar keeps the button, so strong pointers in the handler
  // would form a cycle and neither would be freed.
  std::weak_ptr<HintBar> bar = std::static_pointer_cast<HintBar>(shared_from_this());
  std::weak_ptr<HintButton> weak = button;
  button->setTouchHandler([bar, weak](platform::TouchEvent& event) {
    const auto self = bar.lock();
    const auto pressedButton = weak.lock();
    return self && pressedButton ? self->pressHint(event, *pressedButton) : true;
  });
  return button;
}

bool HintBar::pressHint(platform::TouchEvent& event, HintButton& button) {
  const auto screen = screen_.lock();
  if (!screen || !screen->canPressButtons) return true;
  // The callback captures the button by reference, so it is valid only as long as that button
  // lives.
  return touchPop(event, {.offset = 2.0, .restY = button.homeY, .func = [&] { pressed(button); }});
}

void HintBar::pressed(HintButton& button) {
  const auto screen = screen_.lock();
  if (!screen) return;
  const std::string& type = button.hintType;
  // Any type other than "bomb" is treated as a reveal, here and in updateValue.
  const bool isBomb = type == "bomb";
  const double number = screen->settings.number;
  auto* analytics = ctx_->gameAnalytics;
  const auto design = [analytics](const std::string& id, double value) {
    if (analytics) analytics->newDesignEvent(id, value);
  };
  design("Hint:Pressed:" + type, number);
  const int stock = isBomb ? ctx_->db->bombsAmount() : ctx_->db->revealAmount();
  if (stock > 0) {
    // Incremented before it is reported, so the first use on this screen is sent as 1.
    const int used = isBomb ? ++bombsUsed : ++revealsUsed;
    design("Hint:Used:" + type, number);
    design("Hint:AmountUsed:" + type, used);
    if (isBomb) {
      useBomb();
    } else {
      useReveal();
    }
    // The hint has changed the stored stock by now, so the label is redrawn from the store, not
    // counted down here.
    button.updateValue();
    return;
  }
  design("Hint:Empty:" + type, number);
  ctx_->calls.hintShop->showBuyMenu(isBomb ? "bombhint" : "revealhint");
}

void HintBar::useBomb() {
  const auto screen = screen_.lock();
  if (!screen) return;
  ctx_->events->trackEvent("bomb", "hint");
  // Leaves before the stock is touched, so a press with no wrong tile left costs nothing.
  if (screen->kb->wrongLetters.empty()) return;
  ctx_->db->changeBombs(-ctx_->options.hintBombCost);
  ctx_->sound->playFX("bomb_letter");
  // The cost above is paid once for the whole bomb, not for each tile. If bombRemoveAmount is 5
  // and three wrong tiles remain, three calls remove one each and the last two return at once.
  for (int i = 0; i < ctx_->options.bombRemoveAmount; ++i) bombAction();
  if (screen->kb->wrongLetters.empty()) {
    if (const auto bomb = button("bomb")) bomb->setAlpha(0.0);
  }
}

void HintBar::bombAction() {
  const auto screen = screen_.lock();
  if (!screen || screen->kb->wrongLetters.empty()) return;
  Keyboard& kb = *screen->kb;
  // Taken off the list for good, so no later bomb can pick this tile again, wherever it stands
  // now.
  const auto tile = kb.wrongLetters.back();
  kb.wrongLetters.pop_back();
  // A typed tile is already hidden on the keyboard. Passing false keeps it so, and taking it off
  // also lets the player type again if the row was full.
  if (const auto slot = screen->wc->slotHolding(*tile)) {
    // Off the row and out of the game: its keyboard place stays empty.
    slot->childTile->tileSelfRemover(false);
    return;
  }
  kb.createTileSparkles(tile->x(), tile->homeY);
  kb.hideTileAnimation(*tile);
  tile->isHidden = true;
}

void HintBar::useReveal() {
  const auto screen = screen_.lock();
  if (!screen) return;
  ctx_->events->trackEvent("reveal", "hint");
  if (screen->kb->correctTiles.empty()) return;
  ctx_->sound->playFX("reveal_letter");
  ctx_->db->changeReveals(-ctx_->options.hintRevealCost);
  revealAction();
  // That was the last correct tile, so neither another reveal nor the video button has anything
  // left to give.
  if (screen->kb->correctTiles.empty()) {
    if (const auto reveal = button("reveal")) reveal->setAlpha(0.0);
    if (screen->vungleBtn) screen->vungleBtn->setAlpha(0.0);
  }
}

void HintBar::revealAction() {
  const auto screen = screen_.lock();
  if (!screen || !screen->canPressButtons || screen->kb->correctTiles.empty()) return;
  Keyboard& kb = *screen->kb;
  // The list still holds correct tiles that the player has typed, since only reveals take from it.
  // The tile may therefore be on the row already, even on a wrong place.
  const auto tile = kb.correctTiles.back();
  kb.correctTiles.pop_back();

  std::shared_ptr<AnswerSlot> target;
  // Takes the first place with this letter that no reveal has used. In BOOK the first revealed O
  // goes to place 2 and the next one to place 3.
  for (const auto& slot : screen->wc->letters) {
    if (slot->value == tile->value && !slot->isUsedBySpecial) {
      target = slot;
      break;
    }
  }
  // Every correct tile claimed a place of its own letter, so there always is one.
  if (!target) return;
  target->isUsedBySpecial = true;

  // The tile must leave its old place before it can stand on the target. Passing true starts its
  // return to the keyboard, which hideTileAnimation then cancels, so this has to come first.
  if (const auto typedOn = screen->wc->slotHolding(*tile))
    typedOn->childTile->tileSelfRemover(true);
  kb.hideTileAnimation(*tile);
  // Whatever the player typed here goes back to the keyboard. If it was the revealed tile itself,
  // the step above has already emptied the place.
  if (target->childTile) target->childTile->tileSelfRemover(true);
  // Takes the same path as a typed letter, including the check for a full row, so a reveal can
  // finish the puzzle.
  screen->inputLetter(tile->value, tile, target->number);
}

std::shared_ptr<HintBar> createHintButtons(GameContext& ctx,
                                           const std::weak_ptr<QuestionGroup>& screen, double y,
                                           double sideY) {
  const Options& options = ctx.options;
  const ScreenMetrics& m = ctx.metrics;
  auto bar = std::make_shared<HintBar>(ctx, screen);

  for (const std::string& type : options.hintTypes) {
    auto button = bar->insert(bar->createHintButton(type));
    button->homeY = y;
    button->setPosition(type == "bomb" ? m.sw - kBombFromRight : m.cx, y);
    button->setName("hintBar." + type);
    bar->hintButtons[type] = button;
  }

  bar->hintBtns = bar->insert(platform::Group::create());
  const auto sideButton = [&](const std::string& name, double x, double xScale) {
    auto side = bar->hintBtns->insert(Image::create("images/hintshare_" + name + ".png",
                                                    BaseFolder::Resource, kSideWidth, kSideHeight));
    side->setPosition(x, sideY);
    // A scale of -1 mirrors the picture, which turns the left button to face the other way.
    side->setXScale(xScale);
    side->setName("hintBar." + name + "Btn");
    std::weak_ptr<Image> weak = side;
    // The name and height are copied because the handler outlives this function. The context is
    // held by reference and must outlive the button.
    side->setTouchHandler([&ctx, weak, name, sideY](platform::TouchEvent& event) {
      const auto self = weak.lock();
      if (!self) return true;
      const auto offerCoins = [&] {
        ctx.sound->playButtonSound();
        ctx.calls.hintShop->showCoinsAlert("gamescreen_" + name);
      };
      return touchPop(event, {.offset = 2.0, .restY = sideY, .func = offerCoins});
    });
    return side;
  };
  // Half the width from the edge puts each side button flush with its side of the screen.
  bar->shopBtn = sideButton("shop", m.sw - kSideWidth / 2, 1.0);
  bar->freeBtn = sideButton("free", kSideWidth / 2, -1.0);

  if (const auto badge = ctx.bonusCoins ? ctx.bonusCoins->bonusActionsAvailable() : std::nullopt) {
    bar->pingCircle = bar->hintBtns->insert(createPingCirlce(ctx.ui, *badge));
    // Near the top inner corner of the left button: x 37 of its 41 units, and 21 above its centre.
    bar->pingCircle->setPosition(kSideWidth - 4.0, sideY - kSideHeight / 2 + 8.0);
  }

  std::weak_ptr<HintBar> weakBar = bar;
  // The screen builds its bar; the popper is part of the screen's own work.
  if (const auto owner = screen.lock()) {
    // The timer belongs to the screen and captures the bar weakly, so it does not keep the bar
    // alive.
    bar->hintpopper =
        owner->timers().after(kPopperMs,
                              [&ctx, weakBar](const platform::TimerEvent& event) {
                                const auto self = weakBar.lock();
                                if (!self) return;
                                // Back in the main menu the timer is cancelled outright, not
                                // merely skipped for one beat.
                                if (ctx.state.currentSlideType == SlideType::MainMenu) {
                                  event.timer.cancel();
                                  return;
                                }
                                popEffect(ctx.ui, self->button("reveal"), 100.0);
                                popEffect(ctx.ui, self->button("bomb"), 200.0);
                              },
                              {.iterations = 0, .owner = bar, .name = "hintpopper"});
  }
  return bar;
}

}  // namespace glyphtale
