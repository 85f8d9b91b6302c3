#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/puzzle/puzzle_tiles.hpp"
#include "platform/display/group.hpp"

namespace glyphtale {

struct GameContext;

// The letter keyboard of a puzzle screen: two rows of seven tiles.
class Keyboard : public platform::Group {
 public:
  static constexpr double kTileSize = 46.0;
  static constexpr double kStepX = 44.0;
  static constexpr double kStepY = 42.0;
  static constexpr int kPerRow = 7;

  explicit Keyboard(GameContext& ctx) : ctx_(&ctx) {}

  // In reading order.
  std::vector<std::shared_ptr<KeyboardTile>> tiles;
  // Each in shuffled order; the hints take from the back.
  std::vector<std::shared_ptr<KeyboardTile>> wrongLetters;
  std::vector<std::shared_ptr<KeyboardTile>> correctTiles;

  // Makes the tile transparent and stops everything that animates it, its entry included.
  void hideTileAnimation(KeyboardTile& tile);
  // A small burst of white sparks at a point of the keyboard.
  void createTileSparkles(double x, double y);

 private:
  GameContext* ctx_;
};

// Builds the tiles from the keyboard's characters in reading order; the top row is centred at
// `topY`. Taps go to the screen's inputLetter.
std::shared_ptr<Keyboard> createKeyboard(GameContext& ctx,
                                         const std::weak_ptr<QuestionGroup>& screen,
                                         const std::vector<std::string>& characters,
                                         const std::vector<std::string>& wordArray, double topY);

}  // namespace glyphtale
