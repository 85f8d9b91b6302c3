#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/puzzle/puzzle_tiles.hpp"
#include "platform/display/group.hpp"

namespace glyphtale {

struct GameContext;

// A tile picture with a character upper-cased on it (none for an empty character), shrunk to
// fit `fitSize`. Its origin is its centre.
struct LetterTileLook {
  std::string file{};
  double size = 48.0;
  std::string character{};
  double fontSize = 28.0;
  double fitSize = 43.0;
};
std::shared_ptr<platform::Group> createTile(GameContext& ctx, const LetterTileLook& look);

// Lays `count` places of `step` units side by side, centred on x = 0, and gives the centres; the
// scale shrinks the row uniformly to `maxWidth` when it is wider.
struct RowLayout {
  std::vector<double> xs;
  double scale = 1.0;
};
RowLayout layoutRow(int count, double step, double maxWidth);

// The answer row: one slot per character of the answer. Its origin is the row's centre.
class AnswerRow : public platform::Group {
 public:
  static constexpr double kSlotSize = 48.0;

  AnswerRow(GameContext& ctx, std::weak_ptr<QuestionGroup> screen)
      : ctx_(&ctx), screen_(std::move(screen)) {}

  // Named so by the game: the slots in the answer's order.
  std::vector<std::shared_ptr<AnswerSlot>> letters;

  // Puts the character on the slot of that number as a locked tile, or else on the empty slot
  // with the lowest number as a tile the player can take back. Nothing when there is no such
  // slot.
  std::shared_ptr<PlacedTile> addLetter(const std::string& character,
                                        const std::shared_ptr<KeyboardTile>& tile,
                                        std::optional<int> slotNumber = std::nullopt);
  // The slot on which the keyboard tile's letter stands, if any.
  std::shared_ptr<AnswerSlot> slotHolding(const KeyboardTile& tile) const;

 private:
  GameContext* ctx_;
  std::weak_ptr<QuestionGroup> screen_;
};

std::shared_ptr<AnswerRow> createAnswerRow(GameContext& ctx,
                                           const std::weak_ptr<QuestionGroup>& screen,
                                           const std::vector<std::string>& wordArray, double y);

}  // namespace glyphtale
