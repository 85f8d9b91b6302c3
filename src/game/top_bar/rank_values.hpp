#pragma once

#include <string>
#include <vector>

#include "game/content/content_catalogue.hpp"

namespace glyphtale {

class SaveStore;

// Where a position stands among the ranks.
struct RankValues {
  int totalObjectsNo = 0;
  int currentObjectNo = 1;
  int currentRank = 0;
  int currentLevel = 1;  // from 1, within the rank
  int totalLevels = 1;   // steps of the rank
  int levelsNeeded = 1;  // puzzles to solve for the next rank, the current one included
  int rankBarScale = 0;  // whole percent
};

// The rank of a position: the highest index whose threshold it reaches, in an unbroken run from
// index 1. The last rank ends at `total`. A rank with no room (its threshold at or beyond its
// end) counts as full, with no next rank to reach.
RankValues computeRankValues(int position, int total, const std::vector<int>& rankLevels);

// `getRankValues`: the values of the saved position of the category, out of the length of its
// list.
RankValues getRankValues(const std::string& category, const std::vector<int>& rankLevels,
                         SaveStore& db, const ContentMaster& contentMaster);

}  // namespace glyphtale
