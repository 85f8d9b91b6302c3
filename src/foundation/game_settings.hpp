#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace glyphtale {

// Hints (and coins) granted together, as by a level bonus.
struct HintBonus {
  int reveals = 0;
  int bombs = 0;
  int coins = 0;
};

struct HintStartValues {
  int reveal = 3;
  int bomb = 3;
};

// A row tint, each channel 0 to 255.
struct RgbColor {
  int r = 0;
  int g = 0;
  int b = 0;
};

// One bonus of `levelBonuses` per level-bonus position: a reveal, then a bomb, and so on.
std::vector<HintBonus> alternatingLevelBonuses(int count);

// The game's tuning values, part of `options`.
struct GameSettings {
  std::vector<std::string> categories{"arcade"};
  int standardCoins = 10;
  std::vector<std::string> hintTypes{"reveal", "bomb"};
  HintStartValues hintStartValues{};
  int hintRevealCost = 1;
  int hintBombCost = 1;
  int bombRemoveAmount = 5;
  bool usesReveals = true;
  bool forceCoinBonus = false;
  int friendsNeededToInvite = 10;
  int fbLoginBonus = 2;
  int fbLoginBonusExtra = 3;
  int dailyVideoWatchAmount = 5;

  // The get-more-hints rows in order; per platform (loadGameSettings).
  std::vector<std::string> bonusActions{};
  std::map<std::string, int, std::less<>> bonusActionsValues{
      {"rate", 3},    {"facebook", 1},      {"fbinvite", 2},
      {"twitter", 1}, {"moreapps", 1},      {"newsletter", 1},
      {"fblike", 2},  {"twitterfollow", 2}, {"instagramfollow", 1},
      {"sms", 1},     {"downloadapp", 5},   {"vungle", 1},
      {"url1", 3},    {"url2", 3},          {"url3", 3},
      {"url4", 3},    {"url5", 3},          {"url6", 3}};
  std::map<std::string, RgbColor, std::less<>> bonusActionsColors{
      {"rate", {10, 225, 100}},           {"facebook", {150, 50, 240}},
      {"fbinvite", {0, 140, 255}},        {"twitter", {80, 220, 220}},
      {"moreapps", {80, 240, 50}},        {"newsletter", {250, 80, 0}},
      {"fblike", {0, 140, 255}},          {"twitterfollow", {0, 190, 225}},
      {"instagramfollow", {160, 80, 20}}, {"sms", {10, 225, 100}},
      {"downloadapp", {250, 80, 0}},      {"vungle", {250, 80, 0}},
      {"url1", {10, 225, 100}},           {"url2", {10, 225, 100}},
      {"url3", {10, 225, 100}},           {"url4", {10, 225, 100}},
      {"url5", {10, 225, 100}},           {"url6", {10, 225, 100}}};

  int levelBonusSteps = 15;
  std::vector<HintBonus> levelBonuses = alternatingLevelBonuses(60);
  int winRoundCoinBonusAmount = 1;
  int standardCoinBonusAmount = winRoundCoinBonusAmount;
  HintBonus levelBonusStandard{.reveals = 0, .bombs = 0, .coins = standardCoinBonusAmount};

  // The lowest position of each rank, rank 0 first.
  std::vector<int> rankLevels{1,   10,  20,  30,  40,  50,  60,  70,  80,  90, 100,
                              150, 200, 250, 300, 350, 400, 500, 600, 700, 800};
  std::vector<double> analyticsPercentMilestones{0.1, 0.3, 0.5, 1,  3,  5,  10, 15, 20,
                                                 25,  30,  40,  50, 60, 70, 80, 90, 100};
};

// The game settings module: the values above, with the platform's bonus-action rows.
void loadGameSettings(GameSettings& settings, bool isAndroid);

}  // namespace glyphtale
