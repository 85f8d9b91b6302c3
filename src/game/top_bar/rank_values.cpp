/*
 * Turns a saved position into the figures of its rank: which rank it falls in, how far into it,
 * and the whole percent for the bar. getRankValues fetches the category's saved score and list
 * length, and computeRankValues does the arithmetic on plain numbers without touching the store.
 */
#include "game/top_bar/rank_values.hpp"

#include <cmath>

#include "foundation/save_store.hpp"

namespace glyphtale {

RankValues computeRankValues(int position, int total, const std::vector<int>& rankLevels) {
  RankValues values{.totalObjectsNo = total, .currentObjectNo = position};
  if (rankLevels.empty()) return values;
  std::size_t rank = 0;
  for (std::size_t i = 1; i < rankLevels.size(); ++i) {
    if (position < rankLevels[i]) break;
    rank = i;
  }
  const int threshold = rankLevels[rank];
  const int next = rank + 1 < rankLevels.size() ? rankLevels[rank + 1] : total;
  values.currentRank = static_cast<int>(rank);
  // Thresholds {0, 10, 30}, total 50, position 14: rank 1 runs from 10 to 30, so this is level 5
  // of 20, with 16 needed and a scale of 25.
  values.currentLevel = position - threshold + 1;
  values.totalLevels = next - threshold;
  values.levelsNeeded = values.totalLevels - values.currentLevel + 1;
  if (values.totalLevels <= 0) {
    values.totalLevels = values.currentLevel;
    values.levelsNeeded = 0;
  }
  // The division first, in double precision: 29 of 50 gives 57.
  const double share = static_cast<double>(values.currentLevel) / values.totalLevels;
  values.rankBarScale = static_cast<int>(std::floor(share * 100.0));
  return values;
}

RankValues getRankValues(const std::string& category, const std::vector<int>& rankLevels,
                         SaveStore& db, const ContentMaster& contentMaster) {
  // An unknown category counts as an empty list, total 0.
  const auto list = contentMaster.find(category);
  const int total = list == contentMaster.end() ? 0 : static_cast<int>(list->second.size());
  return computeRankValues(db.getScore(category), total, rankLevels);
}

}  // namespace glyphtale
