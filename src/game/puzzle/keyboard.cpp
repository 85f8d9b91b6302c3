/*
 * Builds the letter tiles and sends their taps to the screen. Each tile is kept in reading order
 * for the entry animation and also in one of two shuffled lists, correct or wrong, which the hints
 * use up. A tap is accepted only while the screen takes both letters and button presses, and then
 * goes to inputLetter, which hides the tile and fills the row.
 */
#include "game/puzzle/keyboard.hpp"

#include "foundation/effects.hpp"
#include "foundation/fit_to_box.hpp"
#include "foundation/list_helpers.hpp"
#include "foundation/sound.hpp"
#include "foundation/text_case.hpp"
#include "foundation/touch_pop.hpp"
#include "game/game_context.hpp"
#include "game/puzzle/keyboard_letters.hpp"
#include "game/puzzle/question_group.hpp"

namespace glyphtale {

using platform::BaseFolder;

void Keyboard::hideTileAnimation(KeyboardTile& tile) {
  // Cancelled first, because a fade still running would write its own alpha over the 0 set below.
  ctx_->runtime.transitions().cancelAll(tile);
  tile.setAlpha(0.0);
}

void Keyboard::createTileSparkles(double x, double y) {
  insert(createSparkePop(
      ctx_->ui, {.time = 200.0, .x = x, .y = y, .color = platform::Color::gray(1.0), .size = 4.0}));
}

namespace {

bool pressTile(platform::TouchEvent& event, const std::weak_ptr<QuestionGroup>& weakScreen,
               const std::weak_ptr<KeyboardTile>& weakTile) {
  const auto screen = weakScreen.lock();
  const auto tile = weakTile.lock();
  // canAddLetters is false while the row is full, so further taps are ignored until a tile is
  // taken off.
  if (!screen || !tile || !screen->canAddLetters || !screen->canPressButtons) return true;
  // Refers to the local shared pointers, so it may be called only before pressTile returns.
  const auto typeLetter = [&] {
    screen->ctx().sound->playFX("tile_pressed");
    screen->inputLetter(tile->value, tile);
  };
  return touchPop(event, {.offset = 2.0, .restY = tile->homeY, .func = typeLetter});
}

}  // namespace

std::shared_ptr<Keyboard> createKeyboard(GameContext& ctx,
                                         const std::weak_ptr<QuestionGroup>& screen,
                                         const std::vector<std::string>& characters,
                                         const std::vector<std::string>& wordArray, double topY) {
  auto kb = std::make_shared<Keyboard>(ctx);
  // Same order as the characters, so one index serves both. It has to be worked out before the
  // lists are shuffled.
  const std::vector<bool> correct = markCorrectTiles(characters, wordArray);
  // Centre of the first column: six steps of 44 span 264, so it lies 132 left of the screen's
  // middle.
  const double left = ctx.metrics.cx - (Keyboard::kPerRow - 1) * Keyboard::kStepX / 2.0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    auto tile = kb->insert(std::make_shared<KeyboardTile>());
    tile->value = characters[i];
    tile->number = static_cast<int>(i) + 1;
    tile->isCorrect = correct[i];
    // Alternate pictures, so that neighbours that overlap stay apart.
    tile->img = tile->insert(platform::Image::create(
        tile->number % 2 == 1 ? "images/tile_white.png" : "images/tile_white2.png",
        BaseFolder::Resource, Keyboard::kTileSize, Keyboard::kTileSize));
    // Only the drawn text is upper case. The tile's value keeps the character as given, since that
    // is what gets compared with the answer.
    tile->txt = tile->insert(platform::Text::create(ctx.runtime.textMeasurer(),
                                                    {.text = makeUppercase(tile->value),
                                                     .font = ctx.options.tileFont,
                                                     .size = 23.0,
                                                     .color = platform::Color::bytes(74, 62, 52),
                                                     .align = platform::TextAlign::Center}));
    scaleToBox(tile->txt, Keyboard::kTileSize * 0.85, Keyboard::kTileSize * 0.85);
    // Seven to a row: index 9 gives column 2 and row 1, which is 44 left of the middle and 42
    // below topY.
    const auto column = static_cast<double>(i % Keyboard::kPerRow);
    const auto row = static_cast<double>(i / Keyboard::kPerRow);
    tile->homeY = topY + row * Keyboard::kStepY;
    tile->setPosition(left + column * Keyboard::kStepX, tile->homeY);
    // The tile owns this handler, so it is captured weakly to avoid keeping itself alive.
    tile->setTouchHandler(
        [screen, weak = std::weak_ptr<KeyboardTile>(tile)](platform::TouchEvent& event) {
          return pressTile(event, screen, weak);
        });
    kb->tiles.push_back(tile);
    (tile->isCorrect ? kb->correctTiles : kb->wrongLetters).push_back(tile);
  }
  // The hints take from the back, so shuffling here makes their choice random while the tiles list
  // stays in reading order.
  shuffle(ctx.runtime, kb->correctTiles);
  shuffle(ctx.runtime, kb->wrongLetters);
  return kb;
}

}  // namespace glyphtale
