/*
 * Drives the admob provider for the banner, the interstitials and the interstitial shown on return
 * to the game. loadAds has to come before showAds, which does nothing until then; the banner and
 * its plate are shown and hidden together. Two flags with timers steer the return case: one spaces
 * those interstitials out, the other holds back the resume actions until adListener hears of a
 * shown interstitial or a time limit passes.
 */
#include "ads/admob_ads.hpp"

#include <string>
#include <utility>

namespace glyphtale {

// context_ is declared before bannerLine_, so it is already filled when the line is worked out: a
// 480 high screen gives 436 on Android and 480 elsewhere.
AdmobAds::AdmobAds(AdmobAdsContext context)
    : context_(std::move(context)),
      bannerLine_(context_.metrics->screenHeight -
                  (context_.metrics->isAndroid ? kAndroidBannerLift : 0.0)) {}

AdmobAds::~AdmobAds() {
  suspensionBound_.cancel();
  shouldWaitBeforeShowInterstitialOnResumeTimer_.cancel();
}

void AdmobAds::reShowAd() {
  toAdmob().show("banner",
                 {.x = 0.0, .y = bannerLine_, .appId = context_.options->newAdmobBannerID});
}

// The weak token expires with the module. The timer started in adListener keeps no handle, so the
// destructor cannot cancel it, and this test alone stops it from touching a destroyed object.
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
  context_.ads->init(kProvider, context_.options->newAdmobID,
                     [this, alive = std::weak_ptr<int>(alive_)](const platform::AdsEvent& event) {
                       if (!alive.expired()) adListener(event);
                     });
  adsHaveBeenStarted_ = true;
}

void AdmobAds::showAds() {
  if (!adsHaveBeenStarted_) return;
  reShowAd();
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
  const Options& options = *context_.options;
  if (!canShowInterstitialOnResume_) return;
  isSuspensionAds_ = true;
  toAdmob().show("interstitial",
                 {.x = 0.0, .y = 0.0, .appId = options.newAdmobInterstitialOnStartID});
  canShowInterstitialOnResume_ = false;
  shouldWaitBeforeShowInterstitialOnResumeTimer_ = context_.timers->after(
      options.timeWeshouldWaitBeforeShowInterstitialOnResume,
      whileAlive([](AdmobAds& self) { self.canShowInterstitialOnResume_ = true; }));
  // An ad that never shows must not switch the resume actions off for the rest of the run.
  suspensionBound_.cancel();
  // With no report the flag clears 30 s after the request; a report at 2 s cancels this timer and
  // the flag clears at 5 s instead.
  suspensionBound_ = context_.timers->after(
      kSuspensionBoundMs, whileAlive([](AdmobAds& self) { self.isSuspensionAds_ = false; }));
}

void AdmobAds::adListener(const platform::AdsEvent& event) {
  if (event.type == platform::AdsEventType::Interstitial &&
      event.phase == platform::AdsEventPhase::Shown) {
    suspensionBound_.cancel();
    context_.timers->after(kSuspensionAfterShownMs,
                           whileAlive([](AdmobAds& self) { self.isSuspensionAds_ = false; }));
    showAds();
    return;
  }
  context_.console->print("ads: " + event.provider + " " + std::string(toString(event.type)) + " " +
                          std::string(toString(event.phase)) +
                          (event.isError ? " error " + event.response : std::string()));
}

}  // namespace glyphtale
