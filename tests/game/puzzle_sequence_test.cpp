/*
 * Checks that shuffling reorders the 300 arcade puzzles inside their difficulty bands, and that
 * percent milestones and level steps become positions in that list. shuffleContent() changes the
 * master in place and fills the state, so it has to run before either is read; a newly made master
 * serves as the unshuffled order.
 */
#include "game/progression/puzzle_sequence.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace glyphtale {
namespace {

// Skips the two leading characters of an id and reads the digits behind them; std::stoi throws if
// there are none.
int idNumber(const std::string& id) {
  return std::stoi(id.substr(2));
}

class PuzzleSequence : public ::testing::Test {
 protected:
  platform::Runtime runtime{{.epochSeconds = 1'700'000'000.5}};
  ContentMaster master = makeContentMaster();
  Options options;
  GameState state;
};

TEST_F(PuzzleSequence, KeepsEachBandInItsPlaceInANewOrder) {
  shuffleContent(runtime, master, options, state);
  const auto& played = master.at("arcade");
  ASSERT_EQ(played.size(), 300u);
  for (std::size_t i = 0; i < played.size(); ++i) {
    const int position = static_cast<int>(i) + 1;
    const int id = idNumber(played[i]);
    // The same limits serve ids and positions: a puzzle numbered 1 to 125 may be played anywhere
    // from 1 to 125, but not at 126.
    const auto band = [](int n) { return n <= 125 ? "easy" : n <= 214 ? "medium" : "hard"; };
    EXPECT_STREQ(band(id), band(position)) << "position " << position;
  }
  EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), 300u);
  EXPECT_NE(played, makeContentMaster().at("arcade"));
  // The bands themselves hold their new order.
  EXPECT_TRUE(std::equal(master.at("easy").begin(), master.at("easy").end(), played.begin()));
}

// All three bands of one start are shuffled with the same seed, the time in whole seconds: a
// start in the same second orders them alike, and the generator is left seeded by that time.
TEST_F(PuzzleSequence, SeedsEveryBandWithTheTimeInWholeSeconds) {
  shuffleContent(runtime, master, options, state);
  // Same second as the fixture's clock but another starting seed, so equal orders can only come
  // from reseeding by the time.
  platform::Runtime again{{.epochSeconds = 1'700'000'000.9, .seed = 99}};
  ContentMaster other = makeContentMaster();
  shuffleContent(again, other, options, state);
  EXPECT_EQ(master.at("arcade"), other.at("arcade"));
  EXPECT_EQ(runtime.randomInt(1, 1'000'000), again.randomInt(1, 1'000'000));

  // The next whole second. Rounding the fixture's .5 up instead of cutting it off would give both
  // the same seed.
  platform::Runtime later{{.epochSeconds = 1'700'000'001.0}};
  ContentMaster third = makeContentMaster();
  shuffleContent(later, third, options, state);
  EXPECT_NE(master.at("arcade"), third.at("arcade"));
}

TEST_F(PuzzleSequence, MapsMilestonesToPositions) {
  shuffleContent(runtime, master, options, state);
  // 0.1 % and 0.3 % both fall on position 0, which no puzzle has.
  auto milestones = state.analyticsPercentMilestonesConvertedToQuestions;
  // Positions are cut, not rounded: 0.3 % of 300 is 0.9 and gives 0, 0.5 % is 1.5 and gives 1. The
  // map keeps one milestone a position, so either may remain at 0.
  ASSERT_TRUE(milestones.contains(0));
  EXPECT_TRUE(milestones[0] == 0.1 || milestones[0] == 0.3);
  milestones.erase(0);
  const std::map<int, double> expected{
      {1, 0.5}, {3, 1},    {9, 3},    {15, 5},   {30, 10},  {45, 15},  {60, 20},  {75, 25},
      {90, 30}, {120, 40}, {150, 50}, {180, 60}, {210, 70}, {240, 80}, {270, 90}, {300, 100}};
  EXPECT_EQ(milestones, expected);
}

TEST_F(PuzzleSequence, LevelStepsAreEveryFifteenthPosition) {
  setupLevels(master, options, state);
  const std::vector<int>& levels = state.levels.at("arcade");
  ASSERT_EQ(levels.size(), 20u);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    EXPECT_EQ(levels[i], 15 * static_cast<int>(i + 1));
  }
  // A step of 0 yields no positions, and neither does a list shorter than one step.
  EXPECT_TRUE(levelPositions(300, 0).empty());
  EXPECT_EQ(levelPositions(14, 15), std::vector<int>{});
  EXPECT_EQ(levelPositions(7, 3), (std::vector<int>{3, 6}));
}

}  // namespace
}  // namespace glyphtale
