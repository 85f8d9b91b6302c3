/*
 * Puts the banner plate on the root group, then leaves the loading to one of two modules: the
 * remote one if the context already holds it, else an AdmobAds that is created here and owned by
 * the context. The plate comes first because the AdmobAds module gets at it through the context.
 */
#include "game/script/banner_start.hpp"

#include <memory>

#include "ads/ad_plate.hpp"
#include "ads/admob_ads.hpp"
#include "game/game_context.hpp"

namespace glyphtale {

void startBannerAds(GameContext& ctx) {
  const double height = ctx.metrics.isTall || ctx.metrics.isIpad ? 50.0 : 60.0;
  ctx.banner.adPlate = createAdPlate({.runtime = &ctx.runtime,
                                      .lang = &ctx.lang,
                                      .options = &ctx.options,
                                      .metrics = &ctx.metrics,
                                      .language = ctx.language},
                                     height);
  ctx.runtime.root()->insert(ctx.banner.adPlate);
  ctx.banner.adPlate->setPosition(ctx.metrics.cx, ctx.metrics.screenHeight);
  ctx.banner.adPlate->setAlpha(1.0);

  // A build with the remote-configured loader has it in place of the fixed banner module.
  if (ctx.banner.remote) {
    // No AdmobAds is made on this path.
    ctx.banner.remote->loadAds();
    return;
  }
  // The callback looks the plate up at each call, so it yields the one the context holds then. It
  // captures `ctx` by reference.
  ctx.banner.admob =
      std::make_unique<AdmobAds>(AdmobAdsContext{.ads = ctx.ads,
                                                 .timers = &ctx.runtime.timers(),
                                                 .options = &ctx.options,
                                                 .metrics = &ctx.metrics,
                                                 .console = &ctx.console,
                                                 .adPlate = [&ctx] { return ctx.banner.adPlate; }});
  ctx.banner.admob->loadAds();
}

}  // namespace glyphtale
