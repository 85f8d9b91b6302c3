#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/game_settings.hpp"
#include "foundation/secret_text.hpp"
#include "platform/runtime/timers.hpp"
#include "platform/services/ads_service.hpp"

namespace glyphtale::platform {
class DisplayObject;
}

namespace glyphtale {

class HintBar;
class OverlayScreen;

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

  // The game shell: the screens in front, progression and the rank values.
  int letterKeyboardAmount = 14;
  double adHeight = 50.0;
  // The vertical stretch of the top bar and the logo on screens that are not tall (568 / 480).
  double regularIphoneScale = 1.1833333333333333;
  std::string currentCategory = "arcade";
  std::vector<std::string> imagesToCache{};
  std::string currentSlideType{};  // "mainmenu" or "quiz"
  bool shouldNotShowAdsOnLoad = false;
  // Whole seconds of the last suspend (unset until the first one in this run) and resume.
  std::optional<double> suspendedTime{};
  double resumeTime = 0.0;
  double wasSuspendedTime = 0.0;
  // From a suspend until 2000 ms after a return that counted as long enough.
  bool pushItWasSuspended = false;
  // The open overlay of the game script (settings and the like), and the get-more-hints menu.
  bool infoShown = false;
  std::weak_ptr<OverlayScreen> infoGroup{};
  bool coinsAlertShown = false;
  std::weak_ptr<OverlayScreen> coinsAlert{};
  // Category to its ascending level-bonus positions.
  std::map<std::string, std::vector<int>, std::less<>> levels{};
  // Position to the completion percentage that solving it reports.
  std::map<int, double> analyticsPercentMilestonesConvertedToQuestions{};
  // The open category container's step to the screen of the saved position.
  std::function<void()> nextQuestion{};
  int currentScore = 1;
  int totalObjectsNo = 0;
  int currentObjectNo = 1;
  int currentRank = 0;
  int currentLevel = 1;
  int totalLevels = 1;
  int levelsNeeded = 1;
  int rankBarScale = 0;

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

  // The sound switch: only false silences; unset until a sound toggle reads the preference.
  std::optional<bool> soundStatus{};
  // Pause before each random background sound, in ms, plus a random 1 to the factor more.
  std::optional<double> randomBgSound{};
  std::optional<double> randomBgSoundRandomFactor{};
  // The default size of a shadow bar.
  double standardBtnWidth = 46.0;
  double standardBtnHeight = 46.0;
  // While true the language button ignores touches.
  bool disableButtons = false;
  // Run by the language menu after every pick, when set.
  std::function<void()> ma_changeLang{};
  // The status toast that is up.
  std::weak_ptr<platform::DisplayObject> status{};

  // The top bar's rank bar, recomputed and animated after a win.
  std::function<void()> updateRankBar{};
  // The hint bar of the screen built last, its badge and its popper.
  std::weak_ptr<HintBar> hintButtonHolder{};
  std::weak_ptr<platform::DisplayObject> bonusActionsAvailableCircle{};
  platform::TimerHandle hintpopper{};
  // The timer that waits to show the interstitial after a win.
  platform::TimerHandle interstitialAfterQuestionTimer{};
  // Run once by the video operation after a watched or a failed rewarded video.
  std::function<void()> vungleCallbackFunc{};
  std::function<void()> vungleFailFunc{};
};

}  // namespace glyphtale
