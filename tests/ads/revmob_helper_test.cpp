/*
 * Runs RevMobHelper against a recording ads service, so a test reads back what the helper asked
 * for instead of showing an ad. A test sets switches, calls the helper, plays the provider's
 * answers through arrive() and then checks the recorded calls and the helper's own flags and
 * counters. make() renews the service and the helper together, which gives each case in a loop an
 * empty log and a helper without history. The helper works on pointers to the fixture's service
 * and metrics and calls back into the fixture for the promo flag.
 */
#include "ads/revmob_helper.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ads_recorder.hpp"

namespace glyphtale {
namespace {

using platform::AdsEventPhase;
using platform::AdsEventType;
using platform::RecordingAds;

class RevMobHelperTest : public ::testing::Test {
 protected:
  void SetUp() override { make(); }
  void make() {
    // Assigned in place, so the address handed to the helper stays the same while the calls of the
    // case before are dropped.
    ads = RecordingAds{};
    helper = std::make_unique<RevMobHelper>(
        RevMobHelperContext{.ads = &ads,
                            .metrics = &metrics,
                            .regularIphoneScale = 1.1833333333333333,
                            .promoImageIsShown = [this] { return promoShown; }});
  }
  // The error flag follows from the phase: NotReceived sets it, Received and Shown leave it false.
  void arrive(AdsEventType type, AdsEventPhase phase = AdsEventPhase::Received) {
    ads.emit({.provider = "revmob",
              .type = type,
              .phase = phase,
              .isError = phase == AdsEventPhase::NotReceived});
  }
  // The glue's requests to its provider, as "what adType" words.
  std::vector<std::string> requests() const {
    // The start-up call is left out, so tests can compare the whole list whether or not they
    // called starter(). A call without an ad type gives its bare word: "load" with "interstitial"
    // becomes "load interstitial", while a hide stays "hide".
    std::vector<std::string> out;
    for (const auto& call : ads.calls) {
      if (call.provider == "revmob" && call.what != "init") {
        out.push_back(call.adType.empty() ? call.what : call.what + " " + call.adType);
      }
    }
    return out;
  }

  RecordingAds ads;
  ScreenMetrics metrics;
  bool promoShown = false;
  // Declared last, so it is destroyed first, while the service, metrics and promo flag it refers
  // to still exist.
  std::unique_ptr<RevMobHelper> helper;
};

TEST_F(RevMobHelperTest, TheStarterTakesTheGivenIdsElseTheSwitchesOfThePlatform) {
  struct Case {
    bool android;
    std::optional<std::string> ios, androidId;
    std::string id;
  };
  // All four ids differ, so a mixed-up platform or source shows at once. The second row gives both
  // ids on Android and expects "A1"; the last gives none and falls back to the Android switch,
  // "SA".
  const Case cases[] = {
      {false, "I1", "A1", "I1"},
      {true, "I1", "A1", "A1"},
      {false, std::nullopt, std::nullopt, "SI"},
      {true, std::nullopt, std::nullopt, "SA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    metrics.isAndroid = c.android;
    // Needed after the platform changes: it also empties the log, so exactly one init is counted
    // for each case.
    make();
    helper->setSwitches({.revMobIdiOS = "SI", .revMobIdAndroid = "SA"});
    helper->starter(c.ios, c.androidId);
    ASSERT_EQ(ads.callsOf("init").size(), 1u);
    EXPECT_EQ(ads.callsOf("init")[0].provider, "revmob");
    EXPECT_EQ(ads.callsOf("init")[0].id, c.id);
  }
}

TEST_F(RevMobHelperTest, AtMostOneFullScreenIsShownInARunTheOneThatArrived) {
  helper->starter(std::nullopt, std::nullopt);
  // Nothing found is nothing shown, and the run may still show one.
  helper->showFullScreen();
  arrive(AdsEventType::Interstitial, AdsEventPhase::NotReceived);
  EXPECT_FALSE(helper->revMobFullShown());
  // Two asked for before one arrived: both go to the SDK, the first arrival is shown alone.
  helper->showFullScreen();
  helper->showFullScreen();
  // Shown is a different phase from Received: it does not count as an arrival, so the flag must
  // stay false here.
  arrive(AdsEventType::Interstitial, AdsEventPhase::Shown);
  EXPECT_FALSE(helper->revMobFullShown());
  arrive(AdsEventType::Interstitial);
  EXPECT_TRUE(helper->revMobFullShown());
  arrive(AdsEventType::Interstitial);
  helper->showFullScreen();
  // The three loads belong to the first call and to the pair after it. The second arrival adds no
  // second show, and the call made after the show asks for nothing.
  EXPECT_EQ(requests(), (std::vector<std::string>{"load interstitial", "load interstitial",
                                                  "load interstitial", "show interstitial"}));
  EXPECT_TRUE(helper->revMobFullShown());
  // A report after the glue is gone reaches nothing.
  helper.reset();
  arrive(AdsEventType::Interstitial);
  EXPECT_EQ(ads.callsOf("show").size(), 1u);
}

TEST_F(RevMobHelperTest, TheCountersShowOnEveryNthCallWhileTheirSwitchIsOn) {
  struct Case {
    const char* name;
    RevMobSwitches switches;
    bool promo;
    std::function<void(RevMobHelper&)> call;
    // Full screens asked for in nine calls, and where the first and second counters end.
    int loads;
    int pos, posFront;
  };
  const auto nag = [](RevMobHelper& h) { h.showFullScreenNag(); };
  const auto front = [](RevMobHelper& h) { h.showFullScreenNagFront(); };
  // Both counters start at 1. With a period of 3 the calls move it 1, 2, 3 and the third call asks
  // and returns it to 1, so nine calls ask three times and end at 1. With a period of 2, calls 2,
  // 4, 6 and 8 ask and the ninth leaves it at 2. A period of 0 is never met, so it runs on to 10.
  const std::vector<Case> cases = {
      {"unset: neither counter moves", {}, false, nag, 0, 1, 1},
      {"unset, front", {.isRevMobFullscreenOnFront = true}, false, front, 0, 1, 1},
      {"every third by default", {.isRevMobFullscreen = true}, false, nag, 3, 1, 1},
      {"the configured period",
       {.isRevMobFullscreen = true, .revMobNagScreenAmount = 2},
       false,
       nag,
       4,
       2,
       1},
      {"the caller's period before the configured one",
       {.isRevMobFullscreen = true, .revMobNagScreenAmount = 2},
       false,
       [](RevMobHelper& h) { h.showFullScreenNag(9); },
       1,
       1,
       1},
      {"a promo picture on screen stops the count",
       {.isRevMobFullscreen = true},
       true,
       nag,
       0,
       1,
       1},
      {"front without its switch", {.isRevMobFullscreen = true}, false, front, 0, 1, 1},
      {"front counts with the main switch and its own period, promo or not",
       {.isRevMobFullscreen = true,
        .isRevMobFullscreenOnFront = true,
        .revMobnagScreenAmountFront = 4},
       true,
       front,
       2,
       1,
       2},
      {"a period of 0 never shows",
       {.isRevMobFullscreen = true},
       false,
       [](RevMobHelper& h) { h.showFullScreenNag(0); },
       0,
       10,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make();
    helper->setSwitches(c.switches);
    // Setting this after make() is enough, because the helper's callback reads the member when it
    // is called and holds no copy.
    promoShown = c.promo;
    for (int i = 0; i < 9; ++i) c.call(*helper);
    // No arrival is reported in these cases, so the limit of one full screen a run never sets in
    // and each due call still issues a load.
    EXPECT_EQ(static_cast<int>(ads.callsOf("load").size()), c.loads);
    EXPECT_EQ(helper->currentRevMobNagScreenPos(), c.pos);
    EXPECT_EQ(helper->currentRevMobNagScreenPosFront(), c.posFront);
  }
}

TEST_F(RevMobHelperTest, SwitchesLeftAbsentKeepWhatTheGlueHad) {
  helper->setSwitches({.isRevMobFullscreen = true, .revMobNagScreenAmount = 2});
  helper->setSwitches({.isRevMobAds = true});
  EXPECT_EQ(helper->switches().isRevMobFullscreen, true);
  EXPECT_EQ(helper->switches().revMobNagScreenAmount, 2);
  // A false that is given is not the same as an absent switch: it overwrites the earlier true and
  // leaves the others alone.
  helper->setSwitches({.isRevMobFullscreen = false});
  EXPECT_EQ(helper->switches().isRevMobFullscreen, false);
  EXPECT_EQ(helper->switches().isRevMobAds, true);
}

TEST_F(RevMobHelperTest, TheBannerIsOneAtATimeAndOnlyWithItsSwitch) {
  helper->showAds(std::nullopt, std::nullopt);
  helper->hideAds();
  EXPECT_TRUE(requests().empty());

  helper->setSwitches({.isRevMobAds = true});
  helper->showAds(std::nullopt, std::nullopt);
  helper->showAds(10.0, 500.0);
  // The second showAds() takes the first banner down before it shows its own.
  EXPECT_EQ(requests(), (std::vector<std::string>{"show banner", "hide", "show banner"}));
  const auto shows = ads.callsOf("show");
  // Without coordinates the banner goes to the horizontal centre of the metrics and the default
  // height; given ones are passed on unchanged.
  EXPECT_DOUBLE_EQ(shows[0].request.x, metrics.cx);
  EXPECT_DOUBLE_EQ(shows[0].request.y, RevMobHelper::kBannerY);
  EXPECT_DOUBLE_EQ(shows[1].request.x, 10.0);
  EXPECT_DOUBLE_EQ(shows[1].request.y, 500.0);
  helper->hideAds();
  helper->hideAds();
  // One hide comes from the swap and one from the first hideAds(). The second hideAds() finds no
  // banner and sends nothing.
  EXPECT_EQ(ads.callsOf("hide").size(), 2u);
}

TEST_F(RevMobHelperTest, AnArrivedBannerIsMovedUpAndStretchedOnAPhoneThatIsNotTall) {
  for (const bool tall : {false, true}) {
    SCOPED_TRACE(tall);
    metrics.isTall = tall;
    make();
    helper->setSwitches({.isRevMobAds = true});
    helper->starter(std::nullopt, std::nullopt);
    helper->showAds(std::nullopt, std::nullopt);
    // The failed report must cause no reshaping: the single call expected below belongs to the
    // arrival that follows.
    arrive(AdsEventType::Banner, AdsEventPhase::NotReceived);
    arrive(AdsEventType::Banner);
    const auto reshaped = ads.callsOf("reshapeBanner");
    ASSERT_EQ(reshaped.size(), tall ? 0u : 1u);
    if (tall) continue;
    EXPECT_EQ(reshaped[0].provider, "revmob");
    EXPECT_DOUBLE_EQ(reshaped[0].up, RevMobHelper::kBannerLift);
    // The factor is the regularIphoneScale that make() put into the helper's context.
    EXPECT_DOUBLE_EQ(reshaped[0].heightScale, 1.1833333333333333);
  }
}

}  // namespace
}  // namespace glyphtale
