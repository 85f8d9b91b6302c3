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

Lifecycle::Lifecycle(platform::Runtime& runtime, Options& options, platform::DeviceState& device,
                     const ModuleCalls& calls, InterstitialOnResume showInterstitialOnResume)
    : runtime_(runtime),
      options_(options),
      device_(device),
      calls_(calls),
      showInterstitialOnResume_(std::move(showInterstitialOnResume)) {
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
  options_.suspendedTime = nowSeconds();
  options_.pushItWasSuspended = true;
}

void Lifecycle::resumed() {
  options_.resumeTime = nowSeconds();
  // Without a suspend in this run the time away is unknown, and the return does not count. The
  // run's clock never goes backwards, so the difference is never negative.
  if (!options_.suspendedTime) return;
  options_.wasSuspendedTime = options_.resumeTime - *options_.suspendedTime;
  if (options_.wasSuspendedTime <= options_.neededSuspensionTime) return;
  if (options_.isSuspensionAds.value_or(false)) return;

  std::erase_if(timers_, [](const platform::TimerHandle& timer) { return !timer.isActive(); });
  if (calls_.displayPromo) calls_.displayPromo();
  if (calls_.showPromoAlert) calls_.showPromoAlert();
  timers_.push_back(runtime_.timers().after(kRatingDelayMs, [this] {
    if (calls_.offerRating) calls_.offerRating(kRatingEvery);
  }));
  timers_.push_back(
      runtime_.timers().after(kAwayFlagMs, [this] { options_.pushItWasSuspended = false; }));
  if (showInterstitialOnResume_) showInterstitialOnResume_();
}

}  // namespace glyphtale
