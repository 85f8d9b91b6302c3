/*
 * Prepares the order of the puzzles and the positions derived from it. `shuffleContent` fills the
 * played list and its milestones, and `setupLevels` reads list lengths as they are at the call, so
 * it has to run after the shuffle for the played list's bonus positions to fit.
 */
#include "game/progression/puzzle_sequence.hpp"

#include <cmath>

#include "foundation/list_helpers.hpp"

namespace glyphtale {

std::map<int, double> milestonePositions(const std::vector<double>& percentages,
                                         std::size_t length) {
  std::map<int, double> positions;
  for (const double p : percentages) {
    // For 250 puzzles, 25 percent gives 62.5 and so position 62. In very short lists the result
    // can be 0, which is no puzzle's position: 10 percent of 4 is 0.4.
    const double position = std::floor(static_cast<double>(length) * p / 100.0);
    positions.insert_or_assign(static_cast<int>(position), p);
  }
  return positions;
}

void shuffleContent(platform::Runtime& runtime, ContentMaster& contentMaster,
                    const Options& options, GameState& state) {
  std::vector<std::string>& played = contentMaster[std::string(contentPlayedList)];
  // Emptied first, so that a repeated call rebuilds the list instead of doubling it.
  played.clear();
  for (const ContentBand& band : contentBands) {
    std::vector<std::string>& ids = contentMaster[std::string(band.name)];
    shuffle(runtime, ids);
    played.insert(played.end(), ids.begin(), ids.end());
  }
  state.analyticsPercentMilestonesConvertedToQuestions =
      milestonePositions(options.analyticsPercentMilestones, played.size());
}

std::vector<int> levelPositions(std::size_t length, int step) {
  std::vector<int> positions;
  // A step of 0 would never move the loop on. With step 3 and length 10 the result is 3, 6, 9.
  if (step < 1) return positions;
  for (int position = step; position <= static_cast<int>(length); position += step) {
    positions.push_back(position);
  }
  return positions;
}

void setupLevels(const ContentMaster& contentMaster, const Options& options, GameState& state) {
  for (const std::string& category : options.categories) {
    const auto found = contentMaster.find(category);
    // A category without a list still gets an entry, an empty one, which also replaces any earlier
    // positions.
    const std::size_t length = found == contentMaster.end() ? 0 : found->second.size();
    state.levels.insert_or_assign(category, levelPositions(length, options.levelBonusSteps));
  }
}

}  // namespace glyphtale
