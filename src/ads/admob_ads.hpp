#pragma once

#include <functional>
#include <memory>

#include "ads/ad_plate.hpp"
#include "ads/resume_interstitial.hpp"
#include "foundation/console.hpp"
#include "foundation/options.hpp"
#include "foundation/screen_metrics.hpp"
#include "platform/runtime/timers.hpp"
#include "platform/services/ads_service.hpp"

namespace glyphtale {

// What the banner and interstitial module works with. The plate is looked up at each call, since
// the game builds it and may remove it.
struct AdmobAdsContext {
  platform::AdsService* ads = nullptr;
  platform::Timers* timers = nullptr;
  const Options* options = nullptr;
  const ScreenMetrics* metrics = nullptr;
  const Console* console = nullptr;
  std::function<std::shared_ptr<AdPlate>()> adPlate{};
};

// The game's link to the "admob" provider: the banner with its plate, the interstitials after
// wins, and the interstitial on return with its 30 s gate. Every request goes to "admob", which
// is made the current provider first (the rewarded video makes another one current).
class AdmobAds : public ResumeInterstitial {
 public:
  static constexpr const char* kProvider = "admob";
  // After an interstitial is reported shown, the resume actions wait this long.
  static constexpr double kSuspensionAfterShownMs = 3000.0;
  // An interstitial on return that is not reported shown within this time no longer holds back
  // the resume actions.
  static constexpr double kSuspensionBoundMs = 30'000.0;
  // On Android the banner sits this much higher.
  static constexpr double kAndroidBannerLift = 44.0;

  explicit AdmobAds(AdmobAdsContext context);
  ~AdmobAds() override;
  AdmobAds(const AdmobAds&) = delete;
  AdmobAds& operator=(const AdmobAds&) = delete;

  void loadAds();
  // Nothing before loadAds.
  void showAds();
  // Works before loadAds too.
  void hideAds();
  void preLoadInterstitial();
  // Only when one has loaded.
  void showInterstitial();
  // At most once per 30 s; does not ask whether one has loaded.
  void showInterstitialOnResume() override;
  // The listener given to the ads service.
  void adListener(const platform::AdsEvent& event);

  double bannerLine() const { return bannerLine_; }
  bool adsHaveBeenStarted() const { return adsHaveBeenStarted_; }
  // True while the interstitial on return is up: the resume actions are skipped.
  bool isSuspensionAds() const override { return isSuspensionAds_; }
  bool canShowInterstitialOnResume() const { return canShowInterstitialOnResume_; }

 private:
  platform::AdsService& toAdmob() const;
  void reShowAd();
  // Runs the callback only while this module exists.
  std::function<void()> whileAlive(std::function<void(AdmobAds&)> callback);

  AdmobAdsContext context_;
  double bannerLine_;
  platform::TimerHandle suspensionBound_{};
  platform::TimerHandle shouldWaitBeforeShowInterstitialOnResumeTimer_{};
  bool adsHaveBeenStarted_ = false;
  bool isSuspensionAds_ = false;
  bool canShowInterstitialOnResume_ = true;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace glyphtale
