#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/top_bar/rank_values.hpp"

namespace glyphtale {

// Which kind of screen is in front; none before the first main menu.
enum class SlideType { None, MainMenu, Quiz };

// The run state of the game shell: written by the screens of the game, read by the others. The
// App owns it for the whole run; settings stay in `Options`.
struct GameState {
  SlideType currentSlideType = SlideType::None;
  std::string currentCategory = "arcade";
  bool shouldNotShowAdsOnLoad = false;
  // Puzzles opened since the last interstitial after a win.
  int currentQuestionShownAmount = 0;
  // The saved position of the open category.
  int currentScore = 1;
  // Where the saved position of the current category stands among the ranks.
  RankValues rank{};
  // Category to its ascending level-bonus positions.
  std::map<std::string, std::vector<int>, std::less<>> levels{};
  // Position to the completion percentage that solving it reports.
  std::map<int, double> analyticsPercentMilestonesConvertedToQuestions{};
  // The daily limit of rewarded videos that the remote ad configuration gave, if any.
  std::optional<int> onlineDailyVideoWatchAmount{};
};

}  // namespace glyphtale
