/*
 * Supplies the computed parts of the game settings: the level bonuses and the platform's bonus
 * actions.
 */
#include "foundation/game_settings.hpp"

namespace glyphtale {

std::vector<HintBonus> alternatingLevelBonuses(int count) {
  std::vector<HintBonus> bonuses;
  // Even indexes give a reveal and odd ones a bomb; a count of zero or less gives an empty list.
  for (int i = 0; i < count; ++i) {
    bonuses.push_back(i % 2 == 0 ? HintBonus{.reveals = 1} : HintBonus{.bombs = 1});
  }
  return bonuses;
}

void loadGameSettings(GameSettings& settings, bool isAndroid) {
  if (isAndroid) {
    settings.bonusActions = {"rate", "newsletter", "moreapps", "twitterfollow", "fblike"};
  } else {
    settings.bonusActions = {"fbinvite", "facebook",        "newsletter",
                             "twitter",  "instagramfollow", "fblike"};
  }
}

}  // namespace glyphtale
