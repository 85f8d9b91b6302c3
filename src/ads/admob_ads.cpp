#include "ads/admob_ads.hpp"

#include <string>
#include <utility>

namespace glyphtale {

AdmobAds::AdmobAds(AdmobAdsContext context)
    : context_(std::move(context)),
      bannerLine_(context_.metrics->screenHeight -
                  (context_.metrics->isAndroid ? kAndroidBannerLift : 0.0)) {
  Options& options = *context_.options;
  options.canShowInterstitialOnResume = true;
  options.timeWeshouldWaitBeforeShowInterstitialOnResume = 30'000.0;
  const std::weak_ptr<int> alive = alive_;
  options.reShowAd = [this, alive] {
    if (alive.expired()) return;
    toAdmob().show("banner",
                   {.x = 0.0, .y = bannerLine_, .appId = context_.options->newAdmobBannerID});
  };
  options.adListener = [this, alive](const platform::AdsEvent& event) {
    if (!alive.expired()) adListener(event);
  };
}

AdmobAds::~AdmobAds() {
  suspensionBound_.cancel();
  context_.options->shouldWaitBeforeShowInterstitialOnResumeTimer.cancel();
}

std::function<void()> AdmobAds::whileAlive(std::function<void(AdmobAds&)> callback) {
  return [this, alive = std::weak_ptr<int>(alive_), callback = std::move(callback)] {
    if (!alive.expired()) callback(*this);
  };
}

platform::AdsService& AdmobAds::toAdmob() const {
  context_.ads->setCurrentProvider(kProvider);
  return *context_.ads;
}

void AdmobAds::loadAds() {
  Options& options = *context_.options;
  context_.ads->init(kProvider, options.newAdmobID, options.adListener);
  options.adsHaveBeenStarted = true;
}

void AdmobAds::showAds() {
  const Options& options = *context_.options;
  if (!options.adsHaveBeenStarted) return;
  if (options.reShowAd) options.reShowAd();
  if (const auto plate = context_.adPlate ? context_.adPlate() : nullptr) plate->animateIn();
}

void AdmobAds::hideAds() {
  toAdmob().hide();
  if (const auto plate = context_.adPlate ? context_.adPlate() : nullptr) {
    plate->animateOutWithoutRemoving();
  }
}

void AdmobAds::preLoadInterstitial() {
  toAdmob().load("interstitial", {.appId = context_.options->newAdmobInterstitialID});
}

void AdmobAds::showInterstitial() {
  platform::AdsService& ads = toAdmob();
  if (ads.isLoaded("interstitial")) {
    ads.show("interstitial", {.appId = context_.options->newAdmobInterstitialID});
  }
}

void AdmobAds::showInterstitialOnResume() {
  Options& options = *context_.options;
  if (!options.canShowInterstitialOnResume) return;
  options.isSuspensionAds = true;
  toAdmob().show("interstitial",
                 {.x = 0.0, .y = 0.0, .appId = options.newAdmobInterstitialOnStartID});
  options.canShowInterstitialOnResume = false;
  options.shouldWaitBeforeShowInterstitialOnResumeTimer = context_.timers->after(
      options.timeWeshouldWaitBeforeShowInterstitialOnResume, whileAlive([](AdmobAds& self) {
        self.context_.options->canShowInterstitialOnResume = true;
      }));
  // An ad that never shows must not switch the resume actions off for the rest of the run.
  suspensionBound_.cancel();
  suspensionBound_ = context_.timers->after(kSuspensionBoundMs, whileAlive([](AdmobAds& self) {
                                              self.context_.options->isSuspensionAds.reset();
                                            }));
}

void AdmobAds::adListener(const platform::AdsEvent& event) {
  if (event.type == "interstitial" && event.phase == "shown") {
    suspensionBound_.cancel();
    context_.timers->after(kSuspensionAfterShownMs, whileAlive([](AdmobAds& self) {
                             self.context_.options->isSuspensionAds.reset();
                           }));
    showAds();
    return;
  }
  context_.console->print("ads: " + event.provider + " " + event.type + " " + event.phase +
                          (event.isError ? " error " + event.response : std::string()));
}

}  // namespace glyphtale
