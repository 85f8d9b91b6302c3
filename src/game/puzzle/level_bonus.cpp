/*
 * Decides what a solved puzzle's bonus line says and which hints and coins belong to a level step.
 */
#include "game/puzzle/level_bonus.hpp"

#include <algorithm>

namespace glyphtale {

BonusLine chooseBonusLine(int level, const std::vector<int>& levels, bool categoryIsComplete,
                          bool willRankUp) {
  if (categoryIsComplete) return {.kind = BonusLineKind::AlreadyComplete};
  // Finds the first position not below the level, which needs an ascending list. With 5, 10 and
  // 20, level 7 finds 10 and gets NoReward, level 10 is step 2, and level 21 finds nothing and
  // gets None.
  const auto ahead = std::lower_bound(levels.begin(), levels.end(), level);
  if (ahead == levels.end()) return {};
  if (*ahead > level) return {.kind = BonusLineKind::NoReward, .nextLevel = *ahead};
  const int step = static_cast<int>(ahead - levels.begin()) + 1;
  return {.kind = willRankUp ? BonusLineKind::RankUpOnLevel : BonusLineKind::LevelBonus,
          .levelBonusStep = step};
}

HintBonus levelBonusAt(const GameSettings& settings, int step) {
  // Steps count from 1. With three bonuses, step 3 reads index 2, while step 4, and also step 0,
  // gets the standard one.
  if (step >= 1 && step <= static_cast<int>(settings.levelBonuses.size())) {
    return settings.levelBonuses[static_cast<std::size_t>(step - 1)];
  }
  return settings.levelBonusStandard;
}

std::vector<BonusPart> bonusParts(const HintBonus& bonus) {
  std::vector<BonusPart> parts;
  if (bonus.reveals > 0) parts.push_back({"reveals", bonus.reveals});
  if (bonus.bombs > 0) parts.push_back({"bombs", bonus.bombs});
  if (bonus.coins > 0) parts.push_back({"coins", bonus.coins});
  return parts;
}

}  // namespace glyphtale
