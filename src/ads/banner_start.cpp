/*
 * Creates the plate and the banner module on the app and starts the module's loading; the plate is
 * in place before the module exists.
 */
#include "ads/banner_start.hpp"

#include <memory>

#include "ads/ad_plate.hpp"
#include "ads/admob_ads.hpp"
#include "app/app.hpp"

namespace glyphtale {

void startBannerAds(App& app) {
  // The whole || is the condition: tall screens and iPads get 50, others 60, so the default of 51
  // is not used here.
  const double height = app.metrics.isTall || app.metrics.isIpad ? 50.0 : 60.0;
  app.adPlate = createAdPlate({.runtime = &app.runtime,
                               .lang = &app.lang,
                               .options = &app.options,
                               .metrics = &app.metrics,
                               .language = app.language.get()},
                              height);
  app.runtime.root()->insert(app.adPlate);
  app.adPlate->setPosition(app.metrics.cx, app.metrics.screenHeight);
  app.adPlate->setAlpha(1.0);

  // The lambda reads app.adPlate at each call, so a later change to it is seen; app must outlive
  // the module.
  app.admob =
      std::make_unique<AdmobAds>(AdmobAdsContext{.ads = app.ads.get(),
                                                 .timers = &app.runtime.timers(),
                                                 .options = &app.options,
                                                 .metrics = &app.metrics,
                                                 .console = &app.console,
                                                 .adPlate = [&app] { return app.adPlate; }});
  app.admob->loadAds();
}

}  // namespace glyphtale
