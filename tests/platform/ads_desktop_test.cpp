/*
 * Runs the desktop ad service on a Runtime whose time the tests advance by hand, and compares the
 * events it reports with expected strings. The fixture registers four providers with one listener,
 * which turns an event into a line of text; take() hands over the gathered lines and empties the
 * list, so a check sees only what came since the last one. A load takes 1000 ms and its report
 * comes in a later step, hence the many pairs of step(1000) and step(16). Show, hide, load and
 * isLoaded act on the provider last passed to setCurrentProvider.
 */
#include "platform/services/ads_desktop.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.hpp"

namespace glyphtale::platform {
namespace {

class DesktopAdsTest : public ::testing::Test {
 protected:
  // May be called again within a test to start over with other settings. The new service is built
  // on the same runtime before the assignment destroys the old one.
  void make(DesktopAdsSettings settings = {}) {
    ads = std::make_unique<DesktopAds>(runtime, settings);
    for (const char* provider : {"admob", "vungle", "revmob", "chartboost"}) {
      ads->init(provider, "id", [this](const AdsEvent& event) {
        // The separating spaces are written even when the phase has no text, so such an event
        // reads "vungle adStart " with a space at its end, or "vungle adStart  error" with two in
        // the middle.
        events.push_back(event.provider + " " + std::string(toString(event.type)) + " " +
                         std::string(toString(event.phase)) + (event.isError ? " error" : ""));
      });
    }
    ads->setCurrentProvider("admob");
  }

  std::vector<std::string> take() { return std::exchange(events, {}); }

  // Press and release are both queued before the single step that delivers them. That step also
  // moves time on by 16 ms, which counts towards loads and countdowns.
  void tap(double x, double y) {
    runtime.queueTouch({.phase = TouchPhase::Began, .x = x, .y = y});
    runtime.queueTouch({.phase = TouchPhase::Ended, .x = x, .y = y});
    runtime.step(16);
  }

  // Declared before ads, so it is destroyed after the service that was built on it.
  Runtime runtime;
  std::unique_ptr<DesktopAds> ads;
  std::vector<std::string> events;
};

TEST_F(DesktopAdsTest, ABannerArrivesAfterTheLoadDelayAtItsLine) {
  make();
  for (const double line : {568.0, 524.0, 0.0}) {
    SCOPED_TRACE(line);
    ads->show("banner", {.y = line});
    runtime.step(999);
    // From the second pass on, this also checks that the banner of the pass before is gone while
    // the new one loads. The steps of 999 and 1 pin the delay to exactly 1000 ms.
    EXPECT_FALSE(ads->banner());
    runtime.step(1);
    ASSERT_TRUE(ads->banner());
    EXPECT_TRUE(take().empty());  // reports come a step later
    runtime.step(16);
    EXPECT_EQ(take(), std::vector<std::string>{"admob banner loaded"});
    const Bounds shown = ads->banner()->contentBounds();
    EXPECT_DOUBLE_EQ(shown.width(), 320.0);
    // The given y is the banner's bottom edge, except at 0, where it is the top edge: 524 gives
    // yMax 524, but 0 gives yMin 0.
    EXPECT_DOUBLE_EQ(line == 0.0 ? shown.yMin : shown.yMax, line);
  }
  // Only the current provider's banner is hidden.
  ads->setCurrentProvider("vungle");
  ads->hide();
  EXPECT_TRUE(ads->banner());
  ads->setCurrentProvider("admob");
  ads->hide();
  EXPECT_FALSE(ads->banner());
}

TEST_F(DesktopAdsTest, ABannerOfAnotherProviderTakesThePlaceOfTheOneShown) {
  make();
  ads->init("other", "id", [](const AdsEvent&) {});
  ads->show("banner", {.y = 568});
  runtime.step(1000);
  const auto first = ads->banner();
  ASSERT_TRUE(first);
  // Fetched while the banner is still shown, because the last check needs the layer after both
  // banners have gone.
  const auto layer = first->parent();
  ads->setCurrentProvider("other");
  ads->show("banner", {.y = 568});
  // The old banner goes as soon as the other provider's is asked for, not when that one arrives
  // 1000 ms later.
  EXPECT_TRUE(first->isRemoved());
  runtime.step(1000);
  ASSERT_TRUE(ads->banner());
  ads->hide();
  EXPECT_FALSE(ads->banner());
  // Nothing of either banner is left on the screen.
  EXPECT_EQ(layer->numChildren(), 0u);
}

TEST_F(DesktopAdsTest, WithoutFillEveryLoadFails) {
  make({.fillRate = 0.0});
  ads->show("banner", {.y = 568});
  ads->load("interstitial", {});
  runtime.step(1000);
  runtime.step(16);
  // Failures take as long as successful loads and are reported in the order of the requests.
  EXPECT_EQ(take(), (std::vector<std::string>{"admob banner failed error",
                                              "admob interstitial failed error"}));
  EXPECT_FALSE(ads->banner());
  EXPECT_FALSE(ads->isLoaded("interstitial"));
}

TEST_F(DesktopAdsTest, AnInterstitialCanBeClosedOnlyAfterAFewSeconds) {
  make();
  ads->load("interstitial", {});
  EXPECT_FALSE(ads->isLoaded("interstitial"));
  runtime.step(1000);
  runtime.step(16);
  EXPECT_EQ(take(), std::vector<std::string>{"admob interstitial loaded"});
  EXPECT_TRUE(ads->isLoaded("interstitial"));
  // Each provider has its own.
  ads->setCurrentProvider("other");
  // This provider was never passed to init here, so the check also covers asking about an unknown
  // one.
  EXPECT_FALSE(ads->isLoaded("interstitial"));
  ads->setCurrentProvider("admob");

  ads->show("interstitial", {});
  ASSERT_TRUE(ads->card());
  // Showing uses up the loaded ad, so isLoaded turns false while the card is open.
  EXPECT_FALSE(ads->isLoaded("interstitial"));
  runtime.step(16);
  EXPECT_EQ(take(), std::vector<std::string>{"admob interstitial shown"});
  // A banner that arrives meanwhile stays under the card.
  ads->show("banner", {.y = 568});
  runtime.step(1000);
  const auto layer = ads->card()->parent();
  // Children with a higher index are drawn later, so the card must come after the banner in the
  // layer they share.
  EXPECT_LT(*layer->indexOf(*ads->banner()), *layer->indexOf(*ads->card()));
  runtime.step(16);
  take();
  // Only about 1030 ms have passed since the card opened, too few to close it. After 3000 ms more
  // the same tap does.
  tap(280, 84);
  EXPECT_TRUE(ads->card());
  runtime.step(3000);
  tap(280, 84);
  EXPECT_FALSE(ads->card());
  runtime.step(16);
  EXPECT_EQ(take(), std::vector<std::string>{"admob interstitial closed"});
}

TEST_F(DesktopAdsTest, AnInterstitialShownBeforeItLoadedComesWhenItArrives) {
  make();
  // With nothing loaded, show starts the load itself and the card opens once it is done. Both
  // reports then come in the next step, loaded before shown.
  ads->show("interstitial", {});
  EXPECT_FALSE(ads->card());
  runtime.step(1000);
  EXPECT_TRUE(ads->card());
  runtime.step(16);
  EXPECT_EQ(take(),
            (std::vector<std::string>{"admob interstitial loaded", "admob interstitial shown"}));
}

TEST_F(DesktopAdsTest, AVideoIsFetchedFromTheStartAndEndsOnlyWhenClosedAfterItsCountdown) {
  make();
  ads->setCurrentProvider("vungle");
  // The fetch began in make(), but no time has passed yet, so there is no video: the answer is an
  // adStart marked as an error, and no card.
  ads->show("interstitial", {});
  runtime.step(16);
  EXPECT_EQ(take(), std::vector<std::string>{"vungle adStart  error"});
  EXPECT_FALSE(ads->card());

  runtime.step(1000);
  // 1016 ms have passed since make(), so the video is there without any call to load.
  ads->show("interstitial", {});
  ASSERT_TRUE(ads->card());
  runtime.step(16);
  EXPECT_EQ(take(), (std::vector<std::string>{"vungle adStart ", "vungle adView "}));
  // The close button's place takes no touch during the countdown.
  runtime.step(4000);
  // This comes to 280, 84, the same spot as the interstitial's close button, here written as an
  // offset from 160, 284.
  tap(160 + 120, 284 - 200);
  EXPECT_TRUE(ads->card());
  runtime.step(1000);
  runtime.step(16);
  EXPECT_TRUE(ads->card());
  EXPECT_TRUE(take().empty());
  // Standing open is not the end: only closing it is.
  runtime.step(60'000);
  EXPECT_TRUE(take().empty());
  tap(160 + 120, 284 - 200);
  EXPECT_FALSE(ads->card());
  runtime.step(16);
  EXPECT_EQ(take(), std::vector<std::string>{"vungle adEnd "});
}

TEST_F(DesktopAdsTest, AVideoWithoutFillReportsAnError) {
  make({.fillRate = 0.0});
  ads->setCurrentProvider("vungle");
  runtime.step(1000);
  // The fetch has ended without a video by now. The single report is adError, unlike the failed
  // adStart given while a fetch is still under way.
  ads->show("interstitial", {});
  runtime.step(16);
  EXPECT_EQ(take(), std::vector<std::string>{"vungle adError  error"});
}

// Each provider reports a load in its own words; the interstitial network also says when it asks
// for one.
TEST_F(DesktopAdsTest, EachProviderReportsItsLoadsInItsOwnWords) {
  struct Case {
    const char* provider;
    double fillRate;
    std::vector<std::string> banner;
    std::vector<std::string> interstitial;
  };
  // The fill rates are only 1 and 0, so no outcome depends on chance.
  const Case cases[] = {
      {"admob", 1.0, {"admob banner loaded"}, {"admob interstitial loaded"}},
      {"revmob", 1.0, {"revmob banner adReceived"}, {"revmob interstitial adReceived"}},
      {"revmob",
       0.0,
       {"revmob banner adNotReceived error"},
       {"revmob interstitial adNotReceived error"}},
      {"chartboost",
       1.0,
       {"chartboost banner loaded"},
       {"chartboost interstitial requested", "chartboost interstitial loaded"}},
      {"chartboost",
       0.0,
       {"chartboost banner failed error"},
       {"chartboost interstitial requested", "chartboost interstitial failed error"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.provider) + " " + std::to_string(c.fillRate));
    // The fill rate is handed over when the service is built, so each case needs a new one. That
    // also keeps an ad loaded in one case from counting in the next.
    make({.fillRate = c.fillRate});
    ads->setCurrentProvider(c.provider);
    ads->show("banner", {.y = 568});
    runtime.step(1000);
    runtime.step(16);
    EXPECT_EQ(take(), c.banner);
    ads->load("interstitial", {});
    runtime.step(1000);
    runtime.step(16);
    EXPECT_EQ(take(), c.interstitial);
    EXPECT_EQ(ads->isLoaded("interstitial"), c.fillRate > 0.0);
  }
}

TEST_F(DesktopAdsTest, ATapOnTheInterstitialNetworksAdIsItsClickAndClosesIt) {
  make();
  for (const char* provider : {"admob", "chartboost"}) {
    SCOPED_TRACE(provider);
    ads->setCurrentProvider(provider);
    ads->show("interstitial", {});
    runtime.step(1000);
    runtime.step(16);
    take();
    ASSERT_TRUE(ads->card());
    // This point is away from the close button, so what happens is the ad's own answer to a tap:
    // nothing for admob, a click for chartboost.
    tap(160, 284);
    const bool clicks = std::string(provider) == "chartboost";
    // The admob card is still open when the chartboost pass begins, so a null card here also means
    // that nothing of the first one remains.
    EXPECT_EQ(ads->card() == nullptr, clicks);
    runtime.step(16);
    // The click is the only report, with no closed event after it, although the card is gone.
    EXPECT_EQ(take(), clicks ? std::vector<std::string>{"chartboost interstitial clicked"}
                             : std::vector<std::string>{});
  }
}

TEST_F(DesktopAdsTest, ReshapingMovesAndStretchesOnlyTheCurrentProvidersBanner) {
  make();
  ads->setCurrentProvider("revmob");
  ads->reshapeBanner(6, 2.0);  // no banner yet: nothing to move
  ads->show("banner", {.y = 568});
  runtime.step(1000);
  ASSERT_TRUE(ads->banner());
  const double y = ads->banner()->y();
  ads->setCurrentProvider("admob");
  ads->reshapeBanner(6, 2.0);
  // admob is current here, so the banner of revmob must stay where it is.
  EXPECT_DOUBLE_EQ(ads->banner()->y(), y);
  ads->setCurrentProvider("revmob");
  ads->reshapeBanner(6, 1.5);
  // The first argument moves the banner up by that many units and the second becomes its vertical
  // scale.
  EXPECT_DOUBLE_EQ(ads->banner()->y(), y - 6);
  EXPECT_DOUBLE_EQ(ads->banner()->yScale(), 1.5);
}

TEST_F(DesktopAdsTest, NothingArrivesOnceTheServiceIsGone) {
  make();
  ads->load("interstitial", {});
  ads->show("banner", {.y = 568});
  // A load and a banner are still pending here. The runtime lives on, so a timer left behind would
  // reach a destroyed service in the steps below.
  ads.reset();
  runtime.step(2000);
  runtime.step(16);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(runtime.root()->numChildren(), 0u);
}

}  // namespace
}  // namespace glyphtale::platform
