#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/revmob_link.hpp"
#include "foundation/console.hpp"
#include "foundation/screen_metrics.hpp"
#include "platform/services/ads_service.hpp"

namespace glyphtale {

// What the second full-screen SDK's glue works with. The promo picture is asked about at each
// call, as the promo module may not be there.
struct RevMobHelperContext {
  platform::AdsService* ads = nullptr;
  const ScreenMetrics* metrics = nullptr;
  Console* console = nullptr;
  // How much taller a banner is drawn on a phone that is not tall.
  double regularIphoneScale = 1.0;
  std::function<bool()> promoImageIsShown{};
};

// The glue of the "revmob" provider: a session, at most one full-screen ad in a run, one on
// every n-th call of either of two counters, and its banner. The switches come from the ad
// loader or the mediation; unset ones are off.
class RevMobHelper : public RevMobLink {
 public:
  static constexpr const char* kProvider = "revmob";
  static constexpr int kDefaultPeriod = RevMobSwitches::kDefaultPeriod;
  // A banner's bottom line when the caller names none.
  static constexpr double kBannerY = 543.0;
  // How far a banner moves up once it arrived on a phone that is not tall.
  static constexpr double kBannerLift = 6.0;

  explicit RevMobHelper(RevMobHelperContext context);
  RevMobHelper(const RevMobHelper&) = delete;
  RevMobHelper& operator=(const RevMobHelper&) = delete;

  void starter(std::optional<std::string> ios, std::optional<std::string> android) override;
  void setSwitches(const RevMobSwitches& switches) override;
  void showFullScreen() override;
  bool revMobFullShown() const override { return revMobFullShown_; }
  // A full screen on every n-th call (n, else the switches' period, else 3), unless a promo
  // picture is on screen.
  void showFullScreenNag(std::optional<int> n = std::nullopt);
  // The same on the second counter; it does not wait for a promo picture.
  void showFullScreenNagFrontFunc(std::optional<int> n = std::nullopt);
  // The second counter, when the front switch is on.
  void showFullScreenNagFront();
  void showAds(std::optional<double> x, std::optional<double> y) override;
  void hideAds() override;

  int currentRevMobNagScreenPos() const { return pos_; }
  int currentRevMobNagScreenPosFront() const { return posFront_; }
  const RevMobSwitches& switches() const { return switches_; }

 private:
  void listener(const platform::AdsEvent& event);

  RevMobHelperContext context_;
  RevMobSwitches switches_{};
  bool revMobFullShown_ = false;
  bool bannerShown_ = false;
  int pos_ = 1;
  int posFront_ = 1;
  // Reports that arrive once the glue is gone find nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace glyphtale
