#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_plate.hpp"
#include "ads/full_screen_rotation.hpp"
#include "ads/remote_document.hpp"
#include "ads/revmob_link.hpp"
#include "foundation/screen_metrics.hpp"
#include "platform/services/ads_service.hpp"

namespace glyphtale {

// What the remote-configured ad loader works with.
struct RemoteAdsContext {
  RemoteDocumentContext document{};
  platform::AdsService* ads = nullptr;
  const ScreenMetrics* metrics = nullptr;
  std::string appCode{};
  std::function<std::string()> language{};
  // True while the main menu is in front: a provider is set up without showing its banner.
  std::function<bool()> menuInFront{};
  std::function<std::shared_ptr<AdPlate>()> adPlate{};
  // The full-screen modules that an applied container sets up; either may be absent.
  RevMobLink* revMob = nullptr;
  FullScreenRotation* rotation = nullptr;
  // Told the daily video limit of each applied container (unset: the built-in one).
  std::function<void(std::optional<int>)> dailyVideoLimit{};
};

// The full-screen settings of the applied container, for the rotation and the second SDK's glue.
// Absent keys are unset.
struct FullScreenSettings {
  std::optional<bool> isRevMobFullscreen, isRevMobFullscreenOnFront;
  std::optional<bool> isChartboostFullscreen, isChartboostFullscreenOnFront;
  std::optional<std::string> revMobIdiOS, revMobIdAndroid;
  std::optional<std::string> ChartboostIdiOS, ChartboostSignatureiOS, ChartboostIdAndroid,
      ChartboostSignatureAndroid;
  std::optional<int> revMobNagScreenAmount, revMobnagScreenAmountFront;
  std::optional<int> ChartboostnagScreenAmount, ChartboostnagScreenAmountFront;
  std::optional<bool> isInterScreen, isInterScreenOnFront;
  std::optional<int> interScreenAmount, frontInterScreenAmount, vungleNagScreenAmount;
  std::vector<std::string> interActives;
  std::optional<std::string> id_admob_interstitial;
};

// The alternative to the fixed banner module: the ad configuration ("ads1") names the banner
// providers in failover order and the full-screen settings. A failed check changes nothing.
class RemoteAds {
 public:
  static constexpr double kBannerRefreshSeconds = 30.0;

  explicit RemoteAds(RemoteAdsContext context);
  RemoteAds(const RemoteAds&) = delete;
  RemoteAds& operator=(const RemoteAds&) = delete;

  void loadAds() { document_->check(); }
  void showAds();
  void hideAds();
  void resetAds() { context_.ads->hide(); }
  // Applies a container of the document; nothing without "order".
  void triggerAds(const nlohmann::json& container);

  bool adsHaveBeenStarted() const { return adsHaveBeenStarted_; }
  bool adsActive() const { return adsActive_; }
  const std::string& adsProvider() const { return adsProvider_; }
  const FullScreenSettings& fullScreen() const { return fullScreen_; }
  // The videos a day the configuration allows; unset: the built-in limit holds. The rewarded
  // video reads it here.
  std::optional<int> onlineDailyVideoWatchAmount() const { return dailyVideos_; }
  double bannerLine() const { return bannerLine_; }

 private:
  void received(const nlohmann::json& document);
  void initializeProvider(std::size_t index);
  void listener(const platform::AdsEvent& event);
  void reShowAd();
  // Starts the sessions the container asks for and hands its settings on.
  void setUpFullScreens();

  RemoteAdsContext context_;
  std::unique_ptr<RemoteDocument> document_;
  std::vector<std::string> order_;
  std::size_t current_ = 0;
  std::string adsProvider_;
  bool adsHaveBeenStarted_ = false;
  bool adsActive_ = false;
  double bannerLine_;
  FullScreenSettings fullScreen_;
  std::optional<int> dailyVideos_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace glyphtale
