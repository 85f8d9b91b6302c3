/*
 * Checks how the AdMob module drives banner, interstitials and ad plate, using a recorder in place
 * of the ad service. Calls the module makes end up in the recorder's list, and events sent back
 * through emit() play the part of the service's reports. Most of the timing is about one flag,
 * which an interstitial on return sets and which a timer clears, sooner or later depending on
 * whether the ad is reported as shown. The recorder has to be in place before start(), and its
 * list is cleared after the start so that the tests count their own calls alone.
 */
#include "ads/admob_ads.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_fixture.hpp"
#include "game/script/banner_start.hpp"
#include "platform/services/ads_recorder.hpp"

namespace glyphtale {
namespace {

using platform::AdsEvent;
using platform::AdsEventPhase;
using platform::AdsEventType;
using platform::RecordingAds;

class AdmobAdsTest : public test_support::AppFixture {
 protected:
  // Brings the app up with the banner ads already started. The calls of the start itself are
  // dropped, so an expected count of 1 means one call made by the test.
  App& startWithAds(DeviceProfile device = {}) {
    recorder = std::make_shared<RecordingAds>();
    ads = recorder;
    start(BuildKind::Release, std::move(device));
    startBannerAds(app->gameContext());
    recorder->calls.clear();
    return *app;
  }

  void step(double ms) { app->runtime.step(ms); }
  // Plays the service's report that an interstitial is now on screen.
  void shown() {
    recorder->emit(
        {.provider = "admob", .type = AdsEventType::Interstitial, .phase = AdsEventPhase::Shown});
  }
  bool suspended() const { return app->banner.admob->isSuspensionAds(); }

  std::shared_ptr<RecordingAds> recorder;
};

TEST_F(AdmobAdsTest, TheStartUpBuildsThePlateAndStartsAdmob) {
  recorder = std::make_shared<RecordingAds>();
  ads = recorder;
  start();
  // What the video module started at load is its own.
  recorder->calls.clear();
  startBannerAds(app->gameContext());
  ASSERT_TRUE(app->banner.adPlate);
  EXPECT_EQ(app->banner.adPlate->parent(), app->runtime.root());
  EXPECT_DOUBLE_EQ(app->banner.adPlate->x(), 160);
  EXPECT_DOUBLE_EQ(app->banner.adPlate->y(), 568);
  EXPECT_DOUBLE_EQ(app->banner.adPlate->plateHeight(), 60);
  ASSERT_EQ(recorder->calls.size(), 1u);
  EXPECT_EQ(recorder->calls[0].what, "init");
  EXPECT_EQ(recorder->calls[0].provider, "admob");
  EXPECT_EQ(recorder->calls[0].id, app->options.newAdmobID);
  EXPECT_TRUE(app->banner.admob->adsHaveBeenStarted());

  // The plate's height depends on the device: 60 with the default profile, 50 on an iPhone with
  // 1136 pixels of height.
  start(BuildKind::Release, {.model = "iPhone", .pixelHeight = 1136});
  startBannerAds(app->gameContext());
  EXPECT_DOUBLE_EQ(app->banner.adPlate->plateHeight(), 50);
}

TEST_F(AdmobAdsTest, BeforeLoadAdsTheBannerCanOnlyBeHidden) {
  recorder = std::make_shared<RecordingAds>();
  ads = recorder;
  start();
  recorder->calls.clear();
  app->banner.adPlate = createAdPlate({.runtime = &app->runtime,
                                       .lang = &app->lang,
                                       .options = &app->options,
                                       .metrics = &app->metrics},
                                      60);
  app->runtime.root()->insert(app->banner.adPlate);
  app->banner.adPlate->setPosition(160, 568);
  // This module is built by hand and its ads are never started, unlike the one startBannerAds()
  // makes. The plate is passed as a function, so the module gets whatever plate the banner holds
  // at the time of the call.
  AdmobAds admob({.ads = recorder.get(),
                  .timers = &app->runtime.timers(),
                  .options = &app->options,
                  .metrics = &app->metrics,
                  .console = &app->console,
                  .adPlate = [this] { return app->banner.adPlate; }});
  admob.showAds();
  EXPECT_TRUE(recorder->calls.empty());
  EXPECT_DOUBLE_EQ(app->banner.adPlate->y(), 568);
  // Hiding works without a start: it reaches the service and also slides the plate out, which
  // takes 400 ms and ends one plate height lower, at 568 + 60 = 628.
  admob.hideAds();
  ASSERT_EQ(recorder->callsOf("hide").size(), 1u);
  step(400);
  EXPECT_DOUBLE_EQ(app->banner.adPlate->y(), 628);
}

TEST_F(AdmobAdsTest, TheBannerGoesToAdmobAtTheBannerLine) {
  for (const bool android : {false, true}) {
    SCOPED_TRACE(android);
    startWithAds({.platformName = android ? "Android" : "iPhone OS"});
    // With another provider current, the module has to name admob itself, or the banner would be
    // requested from the wrong one.
    recorder->current = "vungle";  // as after a rewarded video
    app->banner.admob->showAds();
    const auto shows = recorder->callsOf("show");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].provider, "admob");
    EXPECT_EQ(shows[0].adType, "banner");
    EXPECT_DOUBLE_EQ(shows[0].request.x, 0);
    // On Android the banner's y is 44 above the foot, 568 - 44 = 524; on iOS it is the foot
    // itself.
    EXPECT_DOUBLE_EQ(shows[0].request.y, android ? 524 : 568);
    EXPECT_EQ(shows[0].request.appId, app->options.newAdmobBannerID);
    // The plate drops out of sight and slides in.
    EXPECT_DOUBLE_EQ(app->banner.adPlate->y(), 628);
    // 100 ms of waiting and 400 ms of sliding.
    step(500);
    EXPECT_DOUBLE_EQ(app->banner.adPlate->y(), 568);
  }
}

TEST_F(AdmobAdsTest, AnInterstitialAfterAWinShowsOnlyWhenLoaded) {
  startWithAds();
  recorder->current = "vungle";
  app->banner.admob->preLoadInterstitial();
  // Nothing is loaded yet, so this call must leave no show behind. Only the second one, after the
  // recorder lists the ad as loaded, accounts for the single show expected below.
  app->banner.admob->showInterstitial();
  recorder->loaded.insert({"admob", "interstitial"});
  app->banner.admob->showInterstitial();
  const auto loads = recorder->callsOf("load");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].provider, "admob");
  EXPECT_EQ(loads[0].request.appId, app->options.newAdmobInterstitialID);
  const auto shows = recorder->callsOf("show");
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0].adType, "interstitial");
  EXPECT_EQ(shows[0].request.appId, app->options.newAdmobInterstitialID);
}

TEST_F(AdmobAdsTest, OneInterstitialOnReturnPer30Seconds) {
  startWithAds({.platformName = "Android"});
  app->banner.admob->showInterstitialOnResume();
  EXPECT_TRUE(suspended());
  EXPECT_FALSE(app->banner.admob->canShowInterstitialOnResume());
  auto shows = recorder->callsOf("show");
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0].adType, "interstitial");
  EXPECT_EQ(shows[0].request.appId, app->options.newAdmobInterstitialOnStartID);
  // Unlike the interstitial after a win, this one is shown without asking whether it is loaded.
  EXPECT_TRUE(recorder->callsOf("isLoaded").empty());

  step(20'000);
  app->banner.admob->showInterstitialOnResume();  // 20 s later: nothing
  EXPECT_EQ(recorder->callsOf("show").size(), 1u);

  step(5'000);
  shown();
  // The banner comes back at once; the resume actions wait 3 s more.
  shows = recorder->callsOf("show");
  // `shows` is a copy of the calls so far, so it has to be fetched again to see the banner.
  ASSERT_EQ(shows.size(), 2u);
  EXPECT_EQ(shows[1].adType, "banner");
  // The report came at 25 s, so the flag holds until 28 s.
  step(2'999);
  EXPECT_TRUE(suspended());
  step(1);
  EXPECT_FALSE(suspended());

  // The clock now stands at 28 s. The 30 s count from the first show, not from the report: at
  // 29.999 s a new one is still refused, at 30 s it is allowed.
  step(1'999);
  EXPECT_FALSE(app->banner.admob->canShowInterstitialOnResume());
  step(1);
  EXPECT_TRUE(app->banner.admob->canShowInterstitialOnResume());
  app->banner.admob->showInterstitialOnResume();
  // Interstitial, banner, interstitial.
  EXPECT_EQ(recorder->callsOf("show").size(), 3u);
}

TEST_F(AdmobAdsTest, AnInterstitialOnReturnThatNeverShowsStopsHoldingBackTheReturns) {
  startWithAds();
  app->banner.admob->showInterstitialOnResume();
  // With the default device profile the request carries no app id; the Android case above sends
  // one.
  EXPECT_EQ(recorder->callsOf("show").at(0).request.appId, std::nullopt);
  // Without a report the flag is dropped when the bound is reached, so a failed ad cannot block
  // the returns for good.
  step(AdmobAds::kSuspensionBoundMs - 1);
  EXPECT_TRUE(suspended());
  step(1);
  EXPECT_FALSE(suspended());

  // A late report still brings the banner back and clears the flag.
  shown();
  step(AdmobAds::kSuspensionAfterShownMs);
  EXPECT_FALSE(suspended());
  EXPECT_EQ(recorder->callsOf("show").back().adType, "banner");
}

TEST_F(AdmobAdsTest, AShownInterstitialKeepsTheFlagPastTheBound) {
  startWithAds();
  app->banner.admob->showInterstitialOnResume();
  // The report comes 1 s before the bound. The flag then falls 3 s after the report, which is 2 s
  // past the bound.
  step(AdmobAds::kSuspensionBoundMs - 1'000);
  shown();
  step(1'000);
  // The bound is over, but the interstitial is up: the 3 s after it decide.
  EXPECT_TRUE(suspended());
  step(2'000);
  EXPECT_FALSE(suspended());
}

TEST_F(AdmobAdsTest, OtherEventsChangeNothingAndNothingReachesAGoneModule) {
  startWithAds();
  recorder->emit(
      {.provider = "admob", .type = AdsEventType::Banner, .phase = AdsEventPhase::Loaded});
  recorder->emit({.provider = "admob",
                  .type = AdsEventType::Interstitial,
                  .phase = AdsEventPhase::Failed,
                  .isError = true});
  EXPECT_TRUE(recorder->calls.empty());
  // The recorder outlives the module and still sends events, so the module's listener must do
  // nothing once the module is destroyed.
  app->banner.admob.reset();
  recorder->emit(
      {.provider = "admob", .type = AdsEventType::Interstitial, .phase = AdsEventPhase::Shown});
  EXPECT_TRUE(recorder->calls.empty());
}

}  // namespace
}  // namespace glyphtale
