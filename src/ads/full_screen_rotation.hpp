#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/revmob_link.hpp"
#include "foundation/console.hpp"
#include "foundation/usage_events.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/services/ads_service.hpp"

namespace glyphtale {

// What the full-screen rotation works with. The random pick comes from the runtime's generator,
// which tests seed.
struct FullScreenRotationContext {
  platform::Runtime* runtime = nullptr;
  platform::AdsService* ads = nullptr;
  UsageEvents* events = nullptr;
  Console* console = nullptr;
  RevMobLink* revMob = nullptr;
  // Starts a rewarded video without the busy overlay.
  std::function<void()> triggerVungleSilently{};
  std::function<bool()> promoImageIsShown{};
};

// The settings of the rotation from the ad configuration; unset ones are off.
struct RotationSettings {
  std::vector<std::string> interActives{};
  std::optional<bool> isInterScreen{}, isInterScreenOnFront{};
  std::optional<int> interScreenAmount{}, frontInterScreenAmount{};
};

// Picks a full-screen ad from the networks the configuration lists ("revmob", "vungle",
// "chartboost") on every n-th call of either of two counters. It is also the interstitial
// network's delegate, whose failure falls back to the second SDK, and restarts that network's
// session when the app returns.
class FullScreenRotation {
 public:
  static constexpr const char* kProvider = "chartboost";
  static constexpr const char* kCategory = "interstitial";
  static constexpr int kDefaultPeriod = 3;

  explicit FullScreenRotation(FullScreenRotationContext context);
  ~FullScreenRotation();
  FullScreenRotation(const FullScreenRotation&) = delete;
  FullScreenRotation& operator=(const FullScreenRotation&) = delete;

  void setSettings(RotationSettings settings) { settings_ = std::move(settings); }
  // Starts the interstitial network's session with this module as its delegate.
  void startChartboost(std::string id);

  void selectAd(std::string_view tag);
  // A pick on every n-th call (n, else the settings' period, else 3).
  void show(std::optional<int> n = std::nullopt);
  void callFront(std::optional<int> n = std::nullopt);
  // The second counter, when the front switch is on.
  void showFront();
  // The fallback to the second SDK lies in the delegate.
  void showChartBoostWithFallBack();

  bool chartboostFullShown() const { return chartboostFullShown_; }
  bool chartBoostInitialized() const { return chartBoostInitialized_; }
  int currentInterPos() const { return pos_; }
  int currentInterPosFront() const { return posFront_; }

 private:
  // The delegate: the network's reports on its interstitials.
  void delegate(const platform::AdsEvent& event);
  bool lists(std::string_view network) const;
  void track(std::string_view action) const;

  FullScreenRotationContext context_;
  RotationSettings settings_{};
  std::string chartboostId_{};
  bool chartboostFullShown_ = false;
  bool chartBoostInitialized_ = false;
  int pos_ = 1;
  int posFront_ = 1;
  platform::SystemListenerId resumeListener_{};
  // Reports that arrive once the rotation is gone find nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace glyphtale
