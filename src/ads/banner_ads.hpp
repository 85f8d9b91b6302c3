#pragma once

#include <memory>

#include "ads/ad_plate.hpp"
#include "ads/admob_ads.hpp"

namespace glyphtale {

// The banner plate and the banner and interstitial module, once the game's start-up has started
// them; both unset until then.
struct BannerAds {
  std::shared_ptr<AdPlate> adPlate{};
  std::unique_ptr<AdmobAds> admob{};
};

}  // namespace glyphtale
