#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/options.hpp"
#include "game/content/content_catalogue.hpp"
#include "game/game_state.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// Position to percentage: where each completion milestone falls in a list of `length` puzzles
// (the whole part of length × p ÷ 100). Of two percentages on one position the later is kept.
std::map<int, double> milestonePositions(const std::vector<double>& percentages,
                                         std::size_t length);

// Rebuilds the played list "arcade": every band shuffled in place with the shared shuffle
// (seeded by the time in whole seconds) and appended easy, medium, hard; then the milestone map
// of the game state.
void shuffleContent(platform::Runtime& runtime, ContentMaster& contentMaster,
                    const Options& options, GameState& state);

// The positions from 1 to `length` that divide by `step`; none for a step below 1.
std::vector<int> levelPositions(std::size_t length, int step);

// Fills `levels` of the game state: each category's level-bonus positions.
void setupLevels(const ContentMaster& contentMaster, const Options& options, GameState& state);

}  // namespace glyphtale
