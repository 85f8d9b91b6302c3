#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace glyphtale::platform {

// What an ads provider reports on. Banner and interstitial providers report a banner or an
// interstitial with a phase; the video provider reports kinds of its own without a phase. The
// second full-screen SDK says whether a load found an ad in words of its own (Received,
// NotReceived); the interstitial network also reports that it asks for one (Requested) and taps
// on its ad (Clicked).
enum class AdsEventType { Banner, Interstitial, AdStart, AdView, AdEnd, AdError };
enum class AdsEventPhase {
  None,
  Loaded,
  Shown,
  Closed,
  Failed,
  Received,
  NotReceived,
  Requested,
  Clicked
};

// The providers' own words for them ("banner", "adStart", "shown"; none: ""), for the console.
std::string_view toString(AdsEventType type);
std::string_view toString(AdsEventPhase phase);

// One report of an ads provider.
struct AdsEvent {
  std::string provider{};
  AdsEventType type = AdsEventType::Banner;
  AdsEventPhase phase = AdsEventPhase::None;
  bool isError = false;
  // What the provider said, for the console.
  std::string response{};
};

using AdsListener = std::function<void(const AdsEvent&)>;

// Where and which ad to show or load. Where exactly a banner asked for at a line is drawn is the
// provider's affair.
struct AdRequest {
  double x = 0.0;
  double y = 0.0;
  // The provider's ad unit; unset: the provider's default.
  std::optional<std::string> appId{};
  // Seconds between banner refreshes; unset: the provider's own.
  std::optional<double> interval{};
};

// The ads service: several named providers ("admob", "vungle", "revmob", "chartboost"), each
// started with an id and a listener, and one current provider that every request goes to. Reports
// arrive on the event thread, never from inside the call that caused them.
class AdsService {
 public:
  virtual ~AdsService() = default;

  // Starts (or restarts, with a new listener) a provider. Does not change the current one.
  virtual void init(std::string_view provider, std::string_view id, AdsListener listener) = 0;
  virtual void setCurrentProvider(std::string_view provider) = 0;
  virtual std::string currentProvider() const = 0;

  // adType: "banner" or "interstitial" (for the video provider, a video).
  virtual void show(std::string_view adType, const AdRequest& request) = 0;
  // Hides the current provider's banner.
  virtual void hide() = 0;
  // Moves the current provider's banner on screen up by `up` and stretches its height; nothing
  // while it has none.
  virtual void reshapeBanner(double /*up*/, double /*heightScale*/) {}
  virtual void load(std::string_view adType, const AdRequest& request) = 0;
  virtual bool isLoaded(std::string_view adType) const = 0;
};

}  // namespace glyphtale::platform
