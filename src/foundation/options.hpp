#pragma once

#include <optional>
#include <string>

#include "foundation/game_settings.hpp"
#include "foundation/secret_text.hpp"

namespace glyphtale {

// The settings of the platform, the build and the game, filled once at start and read-only
// afterwards. Run state lives with the module that writes it.
struct Options : GameSettings {
  bool releaseBuild = true;
  bool testDb = false;
  bool isPortraitRotation = true;
  double iconsAlpha = 0.2;
  bool doesSuspend = true;
  int showInterstitialOnQuestionNo = 4;
  std::string tovraneID = "t71";
  double neededSuspensionTime = 10.0;

  std::string appFont{};
  std::string tileFont{};
  std::string headlineFont{};
  std::string textFont{};
  std::string adTxtFont{};
  std::string moreAppsFont{};
  std::string moreAppsHeadlineFont{};
  std::string carouselFont{};

  std::string appUrl{};
  std::string appUrliOS{};
  std::string appUrlAndroid{};
  std::string smsAppUrliOS{};
  std::string smsAppUrlAndroid{};
  std::string twitterUrl{};
  std::string completedMoreAppsButtonLink{};
  std::string moreAppsLink{};
  std::string newsLetterLink{};
  std::string fbLikeLink{};
  std::string twitterFollowLink{};
  std::string instagramFollowLink{};
  std::string tryNewAppLink{};
  std::string pushUrl{};
  std::string fbUrl{};
  std::string fbImageUrl{};
  // The ad mediation's configuration; empty: no mediation.
  std::string adUrl{};

  std::string instagramUsername{};
  std::string appId{};
  std::string rateLink{};
  std::string appBundle{};
  std::string analyticsID{};
  std::string gameAnalyticsKey{};
  SecretText gameAnalyticsSecretKey{};
  std::string gameAnalyticsVersion{};
  std::string fbAppId{};
  std::string vungleAppId{};
  std::string newAdmobID{};
  std::string newAdmobBannerID{};
  std::string newAdmobInterstitialID{};
  std::optional<std::string> newAdmobInterstitialOnStartID{};
  std::optional<std::string> pushAppId{};
  std::optional<std::string> pushIDGameThrive{};

  std::string fbAppID{};
  // fbAppID, "|" and the secret part; empty when the secret is not given.
  SecretText fbAppToken{};
  std::string fbAppNameSpace{};
  std::string fbPageId{};

  // The save store's box.
  std::string dbName = "snd";

  int letterKeyboardAmount = 14;
  double adHeight = 50.0;
  // The vertical stretch of the top bar and the logo on screens that are not tall (568 / 480).
  double regularIphoneScale = 1.1833333333333333;

  // How long the interstitial on return waits before it may show again.
  double timeWeshouldWaitBeforeShowInterstitialOnResume = 30'000.0;

  // Pause before each random background sound, in ms, plus a random 1 to the factor more.
  std::optional<double> randomBgSound{};
  std::optional<double> randomBgSoundRandomFactor{};
  // The default size of a shadow bar.
  double standardBtnWidth = 46.0;
  double standardBtnHeight = 46.0;
};

}  // namespace glyphtale
