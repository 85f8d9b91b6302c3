#pragma once

#include <functional>
#include <vector>

#include "foundation/options.hpp"
#include "game/module_calls.hpp"
#include "platform/native/device_state.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// The game script's listener for the app's system events: it keeps the suspend and resume
// times, runs the resume actions after a long enough absence, tells notification handling that
// the app was away, and clears the icon's badge on every event.
class Lifecycle {
 public:
  // What a long enough return runs besides the module calls: the resume interstitial, when the
  // ads module has set it.
  using InterstitialOnResume = std::function<void()>;

  Lifecycle(platform::Runtime& runtime, Options& options, platform::DeviceState& device,
            const ModuleCalls& calls, InterstitialOnResume showInterstitialOnResume = {});
  ~Lifecycle();
  Lifecycle(const Lifecycle&) = delete;
  Lifecycle& operator=(const Lifecycle&) = delete;

  void setInterstitialOnResume(InterstitialOnResume show) {
    showInterstitialOnResume_ = std::move(show);
  }

 private:
  void onSystemEvent(const platform::SystemEvent& event);
  void suspended();
  void resumed();
  double nowSeconds() const;

  platform::Runtime& runtime_;
  Options& options_;
  platform::DeviceState& device_;
  const ModuleCalls& calls_;
  InterstitialOnResume showInterstitialOnResume_;
  platform::SystemListenerId listener_;
  // The rating and flag timers of returns; they refer to this object.
  std::vector<platform::TimerHandle> timers_;
};

}  // namespace glyphtale
