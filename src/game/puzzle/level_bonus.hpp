#pragma once

#include <string>
#include <vector>

#include "foundation/game_settings.hpp"

namespace glyphtale {

enum class BonusLineKind {
  // The category's bonuses were had already (in any language): a plain line, no grant.
  AlreadyComplete,
  // The position is a level position: the bonus of its step is granted and shown.
  LevelBonus,
  // A level position that is also a rank-up: nothing shown, nothing granted.
  RankUpOnLevel,
  // How many puzzles remain until the next level position.
  NoReward,
  // No level position lies ahead.
  None,
};

// What the win overlay says under the answer, decided when the puzzle is solved.
struct BonusLine {
  BonusLineKind kind = BonusLineKind::None;
  int levelBonusStep = 0;  // from 1, for a level position
  int nextLevel = 0;       // the next level position, for NoReward
};

// `levels` is the ascending list of level positions of the category.
BonusLine chooseBonusLine(int level, const std::vector<int>& levels, bool categoryIsComplete,
                          bool willRankUp);

// The bonus of a level step (from 1); past the end of the list, the standard bonus.
HintBonus levelBonusAt(const GameSettings& settings, int step);

struct BonusPart {
  std::string kind;  // "reveals", "bombs" or "coins"
  int amount = 0;
};

// The kinds of a bonus with an amount above 0, in the order reveals, bombs, coins.
std::vector<BonusPart> bonusParts(const HintBonus& bonus);

}  // namespace glyphtale
