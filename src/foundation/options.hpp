#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/game_settings.hpp"
#include "foundation/secret_text.hpp"
#include "platform/runtime/timers.hpp"
#include "platform/services/ads_service.hpp"

namespace glyphtale {

// The one shared configuration and state record: the settings of the platform and build, the
// game settings, and the run-time fields and callback slots that modules share.
struct Options : GameSettings {
  bool releaseBuild = true;
  bool testDb = false;
  bool isPortraitRotation = true;
  double iconsAlpha = 0.2;
  bool doesSuspend = true;
  int showInterstitialOnQuestionNo = 4;
  int currentQuestionShownAmount = 0;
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
  std::string dbName{};
  // Hint counts as last read from the save store, and the hooks that show them.
  int coinsAmount = 0;
  int bombsAmount = 0;
  int revealAmount = 0;
  std::function<void()> setCoins{};
  std::function<void()> setBombs{};
  std::function<void()> setReveals{};

  // The daily limit of rewarded videos that the remote ad configuration gave, if any.
  std::optional<int> onlineDailyVideoWatchAmount{};

  // The banner and interstitials.
  bool adsHaveBeenStarted = false;
  std::function<void()> reShowAd{};
  platform::AdsListener adListener{};
  // True while the interstitial on return is up (resume actions are skipped).
  std::optional<bool> isSuspensionAds{};
  bool canShowInterstitialOnResume = true;
  double timeWeshouldWaitBeforeShowInterstitialOnResume = 30'000.0;
  platform::TimerHandle shouldWaitBeforeShowInterstitialOnResumeTimer{};

  // The badge number of the free-hints button; unset: no badge.
  std::optional<int> bonusActionsAvailable{};
};

}  // namespace glyphtale
