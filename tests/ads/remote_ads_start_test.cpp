/*
 * Starts the whole game against a local server and follows one served ad configuration into the
 * banner, the full-screen providers and the game state. The build setting chooses between the
 * fixed banner module and the remote loader. A recording ads service takes the place of real
 * providers, so the calls made at start-up can be read back and provider events can be sent in by
 * hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/full_screen_rotation.hpp"
#include "ads/remote_ads.hpp"
#include "ads/remote_fixture.hpp"
#include "ads/revmob_helper.hpp"
#include "platform/services/ads_recorder.hpp"

namespace glyphtale {
namespace {

using platform::AdsEventPhase;
using platform::AdsEventType;
using platform::RecordingAds;

// Carries ids for both platforms where it can, so that finding R1 rather than R2 shows the iOS one
// was taken. Only revmob is listed in interActives although chartboost is switched on too, which
// leaves the rotation one choice.
constexpr const char* kConfiguration = R"({"t71_free": {"order": ["admob"], "id_admob": "A1",
    "isRevMobFullscreen": true, "revMobIdiOS": "R1", "revMobIdAndroid": "R2",
    "isChartboostFullscreen": true, "ChartboostIdiOS": "C1", "ChartboostSignatureiOS": "S1",
    "isInterScreen": true, "interScreenAmount": 1, "interActives": ["revmob"],
    "dailyVideoWatchAmount": 3}})";

// A whole start of the game with the ad configuration served by a local server.
class RemoteAdsStartTest : public test_support::RemoteFixture {
 protected:
  // The recorder, the setting and the answer must be in place before startApp(), since the start
  // itself uses them. Every call makes a new recorder, so a second start begins with no recorded
  // calls.
  void startWith(bool remoteConfiguredAds) {
    recorder = std::make_shared<RecordingAds>();
    ads = recorder;
    settings.remoteConfiguredAds = remoteConfiguredAds;
    answer(kConfiguration);
    startApp();
    startGame(*app);
    finishRequests();
  }
  // Keeps repeats, so a provider set up twice shows as two ids and fails an exact comparison.
  std::vector<std::string> initsOf(const std::string& provider) const {
    std::vector<std::string> ids;
    for (const auto& call : recorder->callsOf("init")) {
      if (call.provider == provider) ids.push_back(call.id);
    }
    return ids;
  }
  // Looks through the requests of the whole test, not just the last start. A check that a file was
  // not asked for must therefore come before a start that asks for it.
  bool asked(const std::string& file) {
    const auto all = paths();
    return std::find(all.begin(), all.end(), file) != all.end();
  }

  std::shared_ptr<RecordingAds> recorder;
};

TEST_F(RemoteAdsStartTest, OnlyABuildSetUpForItHasTheLoaderInPlaceOfTheFixedBannerModule) {
  // The fixed module goes first, because the paths seen by the server are kept across both starts.
  startWith(false);
  EXPECT_TRUE(app->banner.admob);
  EXPECT_FALSE(app->banner.remote);
  EXPECT_FALSE(asked("ads1_ios.txt"));

  startWith(true);
  EXPECT_FALSE(app->banner.admob);
  ASSERT_TRUE(app->banner.remote);
  EXPECT_TRUE(asked("ads1_ios.txt"));
}

TEST_F(RemoteAdsStartTest, TheServedConfigurationSetsUpTheBannerTheFullScreensAndTheVideoLimit) {
  startWith(true);
  // The main menu is in front: the provider is set up, its banner waits for showAds.
  EXPECT_EQ(initsOf("admob"), std::vector<std::string>{"A1"});
  EXPECT_TRUE(recorder->callsOf("show").empty());
  app->banner.showAds();
  ASSERT_EQ(recorder->callsOf("show").size(), 1u);
  EXPECT_EQ(recorder->callsOf("show")[0].provider, "admob");

  EXPECT_EQ(initsOf("revmob"), std::vector<std::string>{"R1"});
  EXPECT_EQ(initsOf("chartboost"), std::vector<std::string>{"C1"});
  EXPECT_EQ(app->revMob->switches().isRevMobFullscreen, true);
  // The limit has travelled past the loader into the game state.
  EXPECT_EQ(app->gameState.onlineDailyVideoWatchAmount, 3);

  // The rotation picks on every call and the second SDK shows what arrives.
  recorder->calls.clear();
  app->interstitials->show();
  recorder->emit(
      {.provider = "revmob", .type = AdsEventType::Interstitial, .phase = AdsEventPhase::Received});
  // Provider and call are joined and compared in order, so an extra chartboost call or a show
  // before the load would fail too.
  std::vector<std::string> requests;
  for (const auto& call : recorder->calls) requests.push_back(call.provider + " " + call.what);
  EXPECT_EQ(requests, (std::vector<std::string>{"revmob load", "revmob show"}));
  EXPECT_TRUE(app->revMob->revMobFullShown());
}

}  // namespace
}  // namespace glyphtale
