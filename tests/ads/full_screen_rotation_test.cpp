#include "ads/full_screen_rotation.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/revmob_helper.hpp"
#include "ads/vungle_video.hpp"
#include "app/app_fixture.hpp"
#include "platform/services/ads_recorder.hpp"
#include "support/module_doubles.hpp"

namespace glyphtale {
namespace {

using platform::AdsEventPhase;
using platform::AdsEventType;
using platform::RecordingAds;

// The rotation of a fresh App, with the second SDK's glue and the video module it loaded, on a
// recording ads service.
class FullScreenRotationTest : public test_support::AppFixture {
 protected:
  void SetUp() override { restart(); }
  // A fresh App on a fresh recorder, the second SDK's session started.
  void restart() {
    recorder = std::make_shared<RecordingAds>();
    ads = recorder;
    start();
    seen_ = 0;
    app->calls.promotions = promotions;
    app->revMob->starter("R", "R");
    recorder->calls.clear();
  }

  FullScreenRotation& rotation() { return *app->interstitials; }
  // The rotation's usage events since the last call, without their category.
  std::vector<std::string> takeEvents() {
    std::vector<std::string> found;
    for (std::size_t i = seen_; i < sessionAnalytics->events.size(); ++i) {
      const std::string& name = sessionAnalytics->events[i];
      if (name.starts_with("interstitial_")) found.push_back(name.substr(13));
    }
    seen_ = sessionAnalytics->events.size();
    return found;
  }
  // The full-screen requests since the last call, as "provider what".
  std::vector<std::string> takeRequests() {
    std::vector<std::string> found;
    for (const auto& call : recorder->calls) {
      if (call.adType == "interstitial") found.push_back(call.provider + " " + call.what);
    }
    recorder->calls.clear();
    return found;
  }
  void delegate(AdsEventPhase phase) {
    recorder->emit({.provider = "chartboost",
                    .type = AdsEventType::Interstitial,
                    .phase = phase,
                    .isError = phase == AdsEventPhase::Failed});
  }

  std::shared_ptr<RecordingAds> recorder;
  std::shared_ptr<test_support::PromotionCalls> promotions =
      std::make_shared<test_support::PromotionCalls>();

 private:
  std::size_t seen_ = 0;
};

TEST_F(FullScreenRotationTest, SelectAdAsksTheListedNetworkUnlessAFullScreenStands) {
  struct Case {
    const char* name;
    std::vector<std::string> interActives{};
    // What stands before the pick.
    bool promo = false, revMobShown = false, chartboostShown = false;
    std::vector<std::string> events{};
    std::vector<std::string> requests{};
  };
  const std::vector<Case> cases = {
      {.name = "nothing listed", .events = {"select", "select_nag"}},
      {.name = "revmob",
       .interActives = {"revmob"},
       .events = {"select", "select_nag", "selectedRevmob"},
       .requests = {"revmob load"}},
      {.name = "vungle, silently",
       .interActives = {"vungle"},
       .events = {"select", "select_nag", "selectedVungle"},
       .requests = {"vungle show"}},
      {.name = "chartboost",
       .interActives = {"chartboost"},
       .events = {"select", "select_nag", "selectChartboost"},
       .requests = {"chartboost show"}},
      {.name = "an unknown network is picked and asks nothing",
       .interActives = {"other"},
       .events = {"select", "select_nag"}},
      {.name = "a promo picture on screen", .interActives = {"revmob"}, .promo = true},
      {.name = "after the run's second-SDK full screen, also for the others",
       .interActives = {"vungle", "chartboost"},
       .revMobShown = true},
      {.name = "while the interstitial network's ad stands",
       .interActives = {"revmob"},
       .chartboostShown = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    rotation().startChartboost("C");
    promotions->pictureShown = c.promo;
    if (c.revMobShown) {
      app->revMob->showFullScreen();
      recorder->emit({.provider = "revmob",
                      .type = AdsEventType::Interstitial,
                      .phase = AdsEventPhase::Received});
    }
    if (c.chartboostShown) delegate(AdsEventPhase::Shown);
    takeEvents();
    takeRequests();
    rotation().setSettings({.interActives = c.interActives});
    rotation().selectAd("nag");
    EXPECT_EQ(takeEvents(), c.events);
    EXPECT_EQ(takeRequests(), c.requests);
    // The video of the rotation shows no busy overlay.
    EXPECT_FALSE(app->vungle->cancelButton());
  }
}

TEST_F(FullScreenRotationTest, ThePickIsEvenAndFollowsTheSeed) {
  rotation().setSettings({.interActives = {"revmob", "vungle", "chartboost"}});
  const auto picks = [this](std::uint32_t seed) {
    app->runtime.seed(seed);
    takeEvents();
    std::vector<std::string> picked;
    for (int i = 0; i < 300; ++i) {
      rotation().selectAd("nag");
      picked.push_back(takeEvents().back());
    }
    return picked;
  };
  const std::vector<std::string> first = picks(7);
  EXPECT_EQ(picks(7), first);
  EXPECT_NE(picks(8), first);
  std::map<std::string, int> counts;
  for (const std::string& pick : first) ++counts[pick];
  ASSERT_EQ(counts.size(), 3u);
  for (const auto& [pick, count] : counts) {
    SCOPED_TRACE(pick);
    EXPECT_GT(count, 70);
    EXPECT_LT(count, 130);
  }
}

TEST_F(FullScreenRotationTest, TheCountersPickOnEveryNthCallWhileTheRotationIsOn) {
  struct Case {
    const char* name;
    RotationSettings settings;
    void (FullScreenRotation::*call)(std::optional<int>);
    std::optional<int> n;
    // Picks in nine calls and where the counter of the call ends.
    int picks;
    int pos;
    const char* tag;
  };
  const std::vector<Case> cases = {
      {"unset: no count", {}, &FullScreenRotation::show, std::nullopt, 0, 1, "nag"},
      {"unset, front",
       {.isInterScreenOnFront = true},
       &FullScreenRotation::callFront,
       std::nullopt,
       0,
       1,
       "front"},
      {"every third by default",
       {.isInterScreen = true},
       &FullScreenRotation::show,
       std::nullopt,
       3,
       1,
       "nag"},
      {"the configured period",
       {.isInterScreen = true, .interScreenAmount = 2},
       &FullScreenRotation::show,
       std::nullopt,
       4,
       2,
       "nag"},
      {"the caller's period first",
       {.isInterScreen = true, .interScreenAmount = 2},
       &FullScreenRotation::show,
       4,
       2,
       2,
       "nag"},
      {"front, its own period",
       {.isInterScreen = true, .frontInterScreenAmount = 9},
       &FullScreenRotation::callFront,
       std::nullopt,
       1,
       1,
       "front"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    rotation().setSettings(c.settings);
    takeEvents();
    for (int i = 0; i < 9; ++i) (rotation().*c.call)(c.n);
    const std::vector<std::string> events = takeEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string("select_") + c.tag), c.picks);
    EXPECT_EQ(std::string(c.tag) == "nag" ? rotation().currentInterPos()
                                          : rotation().currentInterPosFront(),
              c.pos);
  }
}

TEST_F(FullScreenRotationTest, ShowFrontCountsOnlyWithTheFrontSwitch) {
  rotation().setSettings({.isInterScreen = true, .frontInterScreenAmount = 1});
  rotation().showFront();
  EXPECT_TRUE(takeEvents().empty());
  rotation().setSettings(
      {.isInterScreen = true, .isInterScreenOnFront = true, .frontInterScreenAmount = 1});
  rotation().showFront();
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"select", "select_front"}));
}

TEST_F(FullScreenRotationTest, AFailedInterstitialFallsBackToTheSecondSdkOnlyWhenItIsListed) {
  struct Case {
    std::vector<std::string> interActives;
    std::vector<std::string> events;
    std::vector<std::string> requests;
  };
  const std::vector<Case> cases = {
      {{"chartboost", "revmob"}, {"failedToLoadChartBoost", "backUpShowedRevmob"}, {"revmob load"}},
      {{"chartboost"}, {"failedToLoadChartBoost"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interActives.size());
    rotation().setSettings({.interActives = c.interActives});
    rotation().startChartboost("C");
    delegate(AdsEventPhase::Shown);
    EXPECT_TRUE(rotation().chartboostFullShown());
    takeRequests();
    delegate(AdsEventPhase::Failed);
    EXPECT_FALSE(rotation().chartboostFullShown());
    EXPECT_EQ(takeEvents(), c.events);
    EXPECT_EQ(takeRequests(), c.requests);
  }
}

TEST_F(FullScreenRotationTest, TheDelegateFollowsTheInterstitialOnScreen) {
  rotation().startChartboost("C");
  const struct {
    AdsEventPhase phase;
    bool shown;
  } steps[] = {{AdsEventPhase::Loaded, false},  {AdsEventPhase::Shown, true},
               {AdsEventPhase::Closed, false},  {AdsEventPhase::Shown, true},
               {AdsEventPhase::Clicked, false}, {AdsEventPhase::Shown, true},
               {AdsEventPhase::Loaded, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(toString(step.phase));
    delegate(step.phase);
    EXPECT_EQ(rotation().chartboostFullShown(), step.shown);
  }
  EXPECT_FALSE(rotation().chartBoostInitialized());
  delegate(AdsEventPhase::Requested);
  EXPECT_TRUE(rotation().chartBoostInitialized());
  // A report after the rotation is gone reaches nothing.
  app->interstitials.reset();
  delegate(AdsEventPhase::Failed);
}

TEST_F(FullScreenRotationTest, AReturnRestartsTheNetworkOnceItAskedAndWhileItIsListed) {
  struct Case {
    const char* name;
    bool asked;
    std::vector<std::string> interActives;
    std::size_t restarts;
  };
  const Case cases[] = {
      {"asked and listed", true, {"chartboost"}, 1},
      {"not asked yet", false, {"chartboost"}, 0},
      {"not listed", true, {"revmob"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    rotation().setSettings({.interActives = c.interActives});
    rotation().startChartboost("C");
    if (c.asked) delegate(AdsEventPhase::Requested);
    recorder->calls.clear();
    app->runtime.queueSystemEvent({.type = platform::SystemEventType::ApplicationResume});
    app->runtime.step(16);
    const auto inits = recorder->callsOf("init");
    std::size_t restarts = 0;
    for (const auto& init : inits) restarts += init.provider == "chartboost" && init.id == "C";
    EXPECT_EQ(restarts, c.restarts);
  }
}

}  // namespace
}  // namespace glyphtale
