/*
 * Builds the row of answer slots and places letters on it. `createAnswerRow` makes one numbered
 * slot for each entry of the word and shrinks the row to the screen; `addLetter` then fills a
 * slot, either a given one for good or the first empty one with a tile the player can tap away.
 * Slot, placed tile and keyboard tile are linked on placing, and `slotHolding` follows those links
 * back. The puzzle screen is held weakly throughout, so each use has to lock it first.
 */
#include "game/puzzle/answer_row.hpp"

#include "foundation/fit_to_box.hpp"
#include "foundation/text_case.hpp"
#include "game/game_context.hpp"
#include "game/puzzle/keyboard_letters.hpp"
#include "game/puzzle/question_group.hpp"
#include "platform/anim/easing.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Image;

namespace {

constexpr platform::Color kLetterColor = platform::Color::bytes(74, 62, 52);

}  // namespace

std::shared_ptr<platform::Group> createTile(GameContext& ctx, const LetterTileLook& look) {
  auto tile = platform::Group::create();
  tile->insert(Image::create(look.file, BaseFolder::Resource, look.size, look.size));
  if (!look.character.empty()) {
    auto txt = tile->insert(
        platform::Text::create(ctx.runtime.textMeasurer(), {.text = makeUppercase(look.character),
                                                            .font = ctx.options.tileFont,
                                                            .size = look.fontSize,
                                                            .color = kLetterColor,
                                                            .align = platform::TextAlign::Center}));
    scaleToBox(txt, look.fitSize, look.fitSize);
  }
  return tile;
}

// Four places of 48 units get the centres -72, -24, 24 and 72. The centres stay unscaled, since
// the caller applies `scale` to the whole group: a width of 192 against a maximum of 96 gives 0.5.
// A count of 0 gives no centres and scale 1.
RowLayout layoutRow(int count, double step, double maxWidth) {
  RowLayout layout;
  for (int i = 0; i < count; ++i) layout.xs.push_back((i - (count - 1) / 2.0) * step);
  const double width = count * step;
  if (width > maxWidth && width > 0) layout.scale = maxWidth / width;
  return layout;
}

std::shared_ptr<PlacedTile> AnswerRow::addLetter(const std::string& character,
                                                 const std::shared_ptr<KeyboardTile>& tile,
                                                 std::optional<int> slotNumber) {
  std::shared_ptr<AnswerSlot> slot;
  for (const auto& candidate : letters) {
    // A given number selects its slot even if that is taken, and the check below then refuses it,
    // so an occupied slot is never overwritten. Without a number only `isEmpty` counts;
    // `isAlphaEmpty` is not consulted.
    if (slotNumber ? candidate->number == *slotNumber : candidate->isEmpty) {
      slot = candidate;
      break;
    }
  }
  if (!slot || !slot->isEmpty) return nullptr;

  auto placed = std::make_shared<PlacedTile>();
  placed->value = character;
  placed->locked = slotNumber.has_value();
  placed->parentTile = slot;
  placed->originalTile = tile;
  placed->screen_ = screen_;
  const double size = PlacedTile::kSize;
  placed->img = placed->insert(
      Image::create(placed->locked ? "images/tile_green.png" : "images/tile_white3.png",
                    BaseFolder::Resource, size, size));
  placed->green =
      placed->insert(Image::create("images/tile_green.png", BaseFolder::Resource, size, size));
  placed->red =
      placed->insert(Image::create("images/tile_red.png", BaseFolder::Resource, size, size));
  // Both coloured pictures start fully transparent, so the tile first shows its base picture.
  placed->green->setAlpha(0.0);
  placed->red->setAlpha(0.0);
  placed->txt = placed->insert(
      platform::Text::create(ctx_->runtime.textMeasurer(), {.text = makeUppercase(character),
                                                            .font = ctx_->options.tileFont,
                                                            .size = 28.0,
                                                            .color = kLetterColor,
                                                            .align = platform::TextAlign::Center}));
  scaleToBox(placed->txt, kSlotSize * 0.9, kSlotSize * 0.9);
  // A blank stands as a gap.
  if (character == " ") placed->setVisible(false);

  if (!placed->locked) {
    // The tile owns this handler, so a shared pointer to itself in the capture would keep it from
    // ever being freed.
    std::weak_ptr<PlacedTile> weak = placed;
    placed->setTouchHandler([weak](platform::TouchEvent& event) {
      const auto self = weak.lock();
      if (!self || event.phase != platform::TouchPhase::Ended) return true;
      const auto screen = self->screen_.lock();
      // While the screen blocks input the touch is still consumed, but the letter stays where it
      // is.
      if (!screen || !screen->canPressButtons) return true;
      screen->ctx().sound->playFX("tileback");
      self->tileSelfRemover(true);
      return true;
    });
  }

  slot->insert(placed);
  // These fields have to change together: `isEmpty` sends the next letter on to the following
  // slot, and `childTile` is what `slotHolding` searches.
  slot->isEmpty = false;
  slot->childTile = placed;
  slot->tileValue = character;

  placed->setScale(0.2, 0.2);
  if (const auto screen = screen_.lock()) {
    // The pop-in runs on the screen's own timers, so cancelling those ends it as well.
    screen->timers().to(
        placed,
        {.time = 400.0, .easing = platform::easing::outElastic, .xScale = 1.0, .yScale = 1.0});
  }
  return placed;
}

std::shared_ptr<AnswerSlot> AnswerRow::slotHolding(const KeyboardTile& tile) const {
  for (const auto& slot : letters) {
    // Compares the tile object, not its letter, so two keyboard tiles that both show E are told
    // apart. A keyboard tile that no longer exists locks to null and matches nothing.
    if (slot->childTile && slot->childTile->originalTile.lock().get() == &tile) return slot;
  }
  return nullptr;
}

std::shared_ptr<AnswerRow> createAnswerRow(GameContext& ctx,
                                           const std::weak_ptr<QuestionGroup>& screen,
                                           const std::vector<std::string>& wordArray, double y) {
  auto row = std::make_shared<AnswerRow>(ctx, screen);
  // On a screen 320 wide the row may take 304 units. Six slots need 288 and keep their size; eight
  // need 384 and are scaled to about 0.79.
  const RowLayout layout =
      layoutRow(static_cast<int>(wordArray.size()), AnswerRow::kSlotSize, ctx.metrics.sw * 0.95);
  for (std::size_t i = 0; i < wordArray.size(); ++i) {
    auto slot = row->insert(std::make_shared<AnswerSlot>());
    slot->value = wordArray[i];
    // Numbers start at 1 and follow the order of `letters`, which is why the search in `addLetter`
    // finds the lowest empty number first.
    slot->number = static_cast<int>(i) + 1;
    slot->isAlphaEmpty = isSeparator(wordArray[i]);
    slot->frame = slot->insert(Image::create("images/tile_empty.png", BaseFolder::Resource,
                                             AnswerRow::kSlotSize, AnswerRow::kSlotSize));
    // Only the frame is hidden; the slot keeps its place and number, so a gap shows between the
    // words.
    if (slot->isAlphaEmpty) slot->frame->setVisible(false);
    slot->setX(layout.xs[i]);
    row->letters.push_back(slot);
  }
  row->setScale(layout.scale, layout.scale);
  row->setPosition(ctx.metrics.cx, y);
  return row;
}

}  // namespace glyphtale
