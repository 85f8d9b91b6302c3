#pragma once

#include <optional>
#include <vector>

#include "ads/resume_interstitial.hpp"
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
  // `interstitial`, when given, is shown on a long enough return and must outlive this object.
  Lifecycle(platform::Runtime& runtime, const Options& options, platform::DeviceState& device,
            const ModuleCalls& calls, ResumeInterstitial* interstitial = nullptr);
  ~Lifecycle();
  Lifecycle(const Lifecycle&) = delete;
  Lifecycle& operator=(const Lifecycle&) = delete;

  // Whole seconds of the last suspend (unset until the first one in this run) and resume.
  std::optional<double> suspendedTime() const { return suspendedTime_; }
  double resumeTime() const { return resumeTime_; }
  double wasSuspendedTime() const { return wasSuspendedTime_; }
  // From a suspend until 2000 ms after a return that counted as long enough.
  bool pushItWasSuspended() const { return pushItWasSuspended_; }

 private:
  void onSystemEvent(const platform::SystemEvent& event);
  void suspended();
  void resumed();
  double nowSeconds() const;

  platform::Runtime& runtime_;
  const Options& options_;
  platform::DeviceState& device_;
  const ModuleCalls& calls_;
  ResumeInterstitial* interstitial_;
  platform::SystemListenerId listener_;
  // The rating and flag timers of returns; they refer to this object.
  std::vector<platform::TimerHandle> timers_;
  std::optional<double> suspendedTime_{};
  double resumeTime_ = 0.0;
  double wasSuspendedTime_ = 0.0;
  bool pushItWasSuspended_ = false;
};

}  // namespace glyphtale
