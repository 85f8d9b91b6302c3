#include "game/top_bar/rank_values.hpp"

#include <gtest/gtest.h>

#include "foundation/game_settings.hpp"

namespace glyphtale {
namespace {

TEST(RankValues, PlaceEachPositionInItsRank) {
  struct Case {
    int position;
    int rank;
    int level;
    int steps;
    int needed;
    int fill;
  };
  const Case cases[] = {
      {1, 0, 1, 9, 9, 11},       {9, 0, 9, 9, 1, 100},      {10, 1, 1, 10, 10, 10},
      {19, 1, 10, 10, 1, 100},   {99, 9, 10, 10, 1, 100},   {100, 10, 1, 50, 50, 2},
      {128, 10, 29, 50, 22, 57}, {129, 10, 30, 50, 21, 60}, {149, 10, 50, 50, 1, 100},
      {150, 11, 1, 50, 50, 2},   {299, 13, 50, 50, 1, 100}, {300, 14, 1, 50, 50, 2},
      {301, 14, 2, 50, 49, 4},
  };
  const GameSettings settings;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    const RankValues values = computeRankValues(c.position, 300, settings.rankLevels);
    EXPECT_EQ(values.currentObjectNo, c.position);
    EXPECT_EQ(values.totalObjectsNo, 300);
    EXPECT_EQ(values.currentRank, c.rank);
    EXPECT_EQ(values.currentLevel, c.level);
    EXPECT_EQ(values.totalLevels, c.steps);
    EXPECT_EQ(values.levelsNeeded, c.needed);
    EXPECT_EQ(values.rankBarScale, c.fill);
  }
}

// Past the last threshold the rank ends at the list's length; with a shorter list than the
// rank's own threshold it has no room and counts as full, with nothing left to reach.
TEST(RankValues, TheLastRankEndsAtTheListAndARankWithoutRoomIsFull) {
  const GameSettings settings;
  const RankValues last = computeRankValues(850, 1000, settings.rankLevels);
  EXPECT_EQ(last.currentRank, 20);
  EXPECT_EQ(last.currentLevel, 51);
  EXPECT_EQ(last.totalLevels, 200);
  EXPECT_EQ(last.levelsNeeded, 150);

  const RankValues full = computeRankValues(900, 300, settings.rankLevels);
  EXPECT_EQ(full.currentRank, 20);
  EXPECT_EQ(full.currentLevel, 101);
  EXPECT_EQ(full.totalLevels, 101);
  EXPECT_EQ(full.levelsNeeded, 0);
  EXPECT_EQ(full.rankBarScale, 100);
}

// Only an unbroken run of reached thresholds from index 1 counts.
TEST(RankValues, StopAtTheFirstThresholdNotReached) {
  const RankValues values = computeRankValues(25, 300, {1, 10, 30, 20});
  EXPECT_EQ(values.currentRank, 1);
  EXPECT_EQ(values.currentLevel, 16);
  EXPECT_EQ(values.totalLevels, 20);
}

}  // namespace
}  // namespace glyphtale
