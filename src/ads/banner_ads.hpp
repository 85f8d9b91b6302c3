#pragma once

#include <memory>

#include "ads/ad_plate.hpp"
#include "ads/admob_ads.hpp"
#include "ads/remote_ads.hpp"

namespace glyphtale {

// The banner plate and the banner module, once the game's start-up has started them; all unset
// until then. The banner module is the fixed one (`admob`, with the interstitials), or in a build
// set up for it the remote-configured loader (`remote`) in its place.
struct BannerAds {
  std::shared_ptr<AdPlate> adPlate{};
  std::unique_ptr<AdmobAds> admob{};
  std::unique_ptr<RemoteAds> remote{};

  // The banner of whichever module runs.
  void showAds() {
    if (admob) admob->showAds();
    if (remote) remote->showAds();
  }
  void hideAds() {
    if (admob) admob->hideAds();
    if (remote) remote->hideAds();
  }
};

}  // namespace glyphtale
