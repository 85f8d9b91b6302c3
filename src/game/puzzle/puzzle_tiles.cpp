/*
 * Passes a tile's removal on to its screen, if that still exists.
 */
#include "game/puzzle/puzzle_tiles.hpp"

#include "game/puzzle/question_group.hpp"

namespace glyphtale {

void PlacedTile::tileSelfRemover(bool showOriginal) {
  if (const auto screen = screen_.lock()) screen->takeOff(*this, showOriginal);
}

}  // namespace glyphtale
