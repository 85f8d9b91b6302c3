#pragma once

namespace glyphtale {

struct GameContext;

// The banner step of the game's start-up: builds the plate (50 high on tall phones and tablets,
// else 60) at the bottom centre, fully opaque, then loads the banner and interstitial module
// into the app and starts the ads service.
void startBannerAds(GameContext& ctx);

}  // namespace glyphtale
