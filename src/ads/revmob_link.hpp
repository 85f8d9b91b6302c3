#pragma once

#include <optional>
#include <string>

namespace glyphtale {

// The switches of the second full-screen SDK's glue that the ad loader and the mediation set.
// Absent values leave what the glue had.
struct RevMobSwitches {
  // The counters' period where none is set.
  static constexpr int kDefaultPeriod = 3;

  std::optional<bool> isRevMobFullscreen{}, isRevMobFullscreenOnFront{}, isRevMobAds{};
  std::optional<std::string> revMobIdiOS{}, revMobIdAndroid{};
  std::optional<int> revMobNagScreenAmount{}, revMobnagScreenAmountFront{};
};

// What other ad modules ask of that glue. The default does nothing, for runs without it.
class RevMobLink {
 public:
  virtual ~RevMobLink() = default;
  // Starts a session; absent ids fall back to the ones the switches hold.
  virtual void starter(std::optional<std::string> /*ios*/, std::optional<std::string> /*android*/) {
  }
  virtual void setSwitches(const RevMobSwitches& /*switches*/) {}
  // Asks for a full-screen ad, shown when it arrives; at most one is shown in a run.
  virtual void showFullScreen() {}
  // True once a full-screen ad of this SDK has been shown in the run.
  virtual bool revMobFullShown() const { return false; }
  // The glue's banner: shown only while `isRevMobAds` is true.
  virtual void showAds(std::optional<double> /*x*/, std::optional<double> /*y*/) {}
  virtual void hideAds() {}
};

}  // namespace glyphtale
