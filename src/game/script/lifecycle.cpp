/*
 * Measures each absence from a suspend event to the next resume and, when it was long enough,
 * starts the promotions, a delayed rating offer and the interstitial. The listener and the timers
 * call back into this object, so the destructor removes the one and cancels the others.
 */
#include "game/script/lifecycle.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace glyphtale {
namespace {

constexpr double kRatingDelayMs = 100.0;
constexpr double kAwayFlagMs = 2000.0;
constexpr int kRatingEvery = 7;

}  // namespace

Lifecycle::Lifecycle(platform::Runtime& runtime, const Options& options,
                     platform::DeviceState& device, const ModuleCalls& calls,
                     ResumeInterstitial* interstitial)
    : runtime_(runtime),
      options_(options),
      device_(device),
      calls_(calls),
      interstitial_(interstitial) {
  listener_ = runtime_.systemEvents().addListener(
      [this](const platform::SystemEvent& event) { onSystemEvent(event); });
}

Lifecycle::~Lifecycle() {
  runtime_.systemEvents().removeListener(listener_);
  for (const platform::TimerHandle& timer : timers_) timer.cancel();
}

double Lifecycle::nowSeconds() const {
  return std::floor(runtime_.wallSeconds());
}

void Lifecycle::onSystemEvent(const platform::SystemEvent& event) {
  if (event.type == platform::SystemEventType::ApplicationSuspend) suspended();
  if (event.type == platform::SystemEventType::ApplicationResume) resumed();
  device_.badge = 0;
}

void Lifecycle::suspended() {
  suspendedTime_ = nowSeconds();
  pushItWasSuspended_ = true;
}

void Lifecycle::resumed() {
  resumeTime_ = nowSeconds();
  // Without a suspend in this run the time away is unknown, and the return does not count. The
  // run's clock never goes backwards, so the difference is never negative.
  if (!suspendedTime_) return;
  wasSuspendedTime_ = resumeTime_ - *suspendedTime_;
  // The limit itself is not enough: with a needed time of 30, an absence of 30 seconds stops here
  // and one of 31 goes on.
  if (wasSuspendedTime_ <= options_.neededSuspensionTime) return;
  // This check comes before the promotions, so a true answer skips them and both timers too, not
  // just the interstitial.
  if (interstitial_ && interstitial_->isSuspensionAds()) return;

  // Drops the handles of timers that are done, so the list does not grow with every return.
  std::erase_if(timers_, [](const platform::TimerHandle& timer) { return !timer.isActive(); });
  calls_.promotions->displayPromo();
  calls_.promotions->showPromoAlert();
  timers_.push_back(runtime_.timers().after(
      kRatingDelayMs, [this] { calls_.promotions->offerRating(kRatingEvery); }));
  timers_.push_back(runtime_.timers().after(kAwayFlagMs, [this] { pushItWasSuspended_ = false; }));
  if (interstitial_) interstitial_->showInterstitialOnResume();
}

}  // namespace glyphtale
