/*
 * Drives the ad-configuration loader through its check: fetch the document, find the app's
 * section, set up the providers in order and show the first. The loader is built by the fixture
 * with a recording ads service of its own, so its calls can be read without those of the App.
 * Provider events are then emitted by hand to move it along the order. Each check depends on the
 * clock, because checks that follow too closely are refused.
 */
#include "ads/remote_ads.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/remote_fixture.hpp"
#include "platform/services/ads_recorder.hpp"

namespace glyphtale {
namespace {

using platform::AdsEvent;
using platform::AdsEventType;

// The ad-configuration check of a fresh App against the local server, on a recording ads service.
class RemoteAdsTest : public test_support::RemoteFixture {
 protected:
  void SetUp() override {
    RemoteFixture::SetUp();
    startApp();
    // The two callbacks are asked when needed, not at construction, so a test can change
    // menuInFront after the loader exists.
    loader = std::make_unique<RemoteAds>(
        RemoteAdsContext{.document = {.runtime = &app->runtime,
                                      .propertyBag = &app->propertyBag,
                                      .events = app->events.get(),
                                      .jsonFiles = app->jsonFiles.get(),
                                      .serverRoot = settings.contentHost},
                         .ads = &ads,
                         .metrics = &metrics,
                         .appCode = "t71",
                         .language = [] { return std::string("en"); },
                         .menuInFront = [this] { return menuInFront; }});
  }
  // The 6 s step goes beyond the five-second limit, so consecutive calls in one test each reach
  // the server.
  void check(const std::string& body) {
    answer(body);
    app->runtime.step(6'000);
    loader->loadAds();
    finishRequests();
  }
  std::vector<std::string> shownProviders() const {
    std::vector<std::string> out;
    for (const auto& call : ads.callsOf("show")) out.push_back(call.provider);
    return out;
  }

  // Hides the ads member inherited from the fixture, which keeps the App's own ad calls out of
  // these counts.
  platform::RecordingAds ads;
  ScreenMetrics metrics;
  bool menuInFront = false;
  // Declared after ads and metrics so that it is destroyed before them; it holds pointers to both.
  std::unique_ptr<RemoteAds> loader;
};

// The 7 among the interActives is not a string and has to be dropped without spoiling the rest of
// the list.
constexpr const char* kTwoProviders =
    R"({"t71_free": {"order": ["admob", "vungle"], "id_admob": "A1", "id_vungle": "V1",
        "dailyVideoWatchAmount": 3, "isInterScreen": true, "interActives": ["revmob", 7]}})";

TEST_F(RemoteAdsTest, FailsOverToTheNextProviderAndStaysOnTheLast) {
  check(kTwoProviders);
  // Both providers are set up at once, before any of them fails, though only the first is shown.
  ASSERT_EQ(ads.callsOf("init").size(), 2U);
  EXPECT_EQ(ads.callsOf("init")[1].id, "V1");
  EXPECT_EQ(shownProviders(), std::vector<std::string>{"admob"});
  EXPECT_EQ(ads.callsOf("show")[0].request.interval, RemoteAds::kBannerRefreshSeconds);

  ads.emit({.provider = "admob", .type = AdsEventType::Banner, .isError = true});
  // The error moves on to vungle and asks it to show, but the ads count as active only after a
  // banner event without an error.
  EXPECT_EQ(loader->adsProvider(), "vungle");
  EXPECT_FALSE(loader->adsActive());
  // A late error of the provider already left, and one of the last: nothing moves.
  ads.emit({.provider = "admob", .type = AdsEventType::Banner, .isError = true});
  ads.emit({.provider = "vungle", .type = AdsEventType::Banner, .isError = true});
  EXPECT_EQ(shownProviders(), (std::vector<std::string>{"admob", "vungle"}));
  ads.emit({.provider = "vungle", .type = AdsEventType::Banner});
  EXPECT_TRUE(loader->adsActive());

  EXPECT_EQ(loader->onlineDailyVideoWatchAmount(), 3);
  EXPECT_EQ(loader->fullScreen().isInterScreen, true);
  EXPECT_EQ(loader->fullScreen().interActives, std::vector<std::string>{"revmob"});
}

TEST_F(RemoteAdsTest, MainMenuInFrontSetsUpWithoutShowingUntilShowAds) {
  menuInFront = true;
  check(kTwoProviders);
  EXPECT_TRUE(loader->adsHaveBeenStarted());
  EXPECT_TRUE(shownProviders().empty());
  // Shows what the earlier check set up; no second download is needed.
  loader->showAds();
  EXPECT_EQ(shownProviders(), std::vector<std::string>{"admob"});
}

TEST_F(RemoteAdsTest, ADocumentThatDoesNotServeChangesNothing) {
  struct Case {
    const char* body;
    const char* event;
  };
  // The cases fail one stage further each time: decoding, finding the section, finding the order.
  // The last uses plain t71, which is accepted as a section just like t71_free, or its event would
  // be nocontainer.
  for (const Case& c : {Case{"not json", "nocorrectnewfile"},
                        Case{R"({"t33": {"order": ["admob"]}})", "nocontainer"},
                        Case{R"({"t71": {"id_admob": "x"}})", "missingOrder"}}) {
    check(c.body);
    // Returns only events sent since the last call, so each case is judged by its own.
    const auto events = takeEvents("ads1debug");
    EXPECT_NE(std::find(events.begin(), events.end(), c.event), events.end()) << c.body;
    EXPECT_TRUE(ads.callsOf("init").empty()) << c.body;
    EXPECT_FALSE(loader->onlineDailyVideoWatchAmount()) << c.body;
  }
}

TEST_F(RemoteAdsTest, ASecondCheckWithinFiveSecondsChangesNothing) {
  check(kTwoProviders);
  const int before = hits;
  answer(R"({"t71": {"order": ["vungle"]}})");
  // Calls the loader directly, because check() would step the clock 6 s and make this check due.
  loader->loadAds();
  finishRequests();
  // The refusal comes before any request is sent. Had the new answer been read, the provider would
  // now be vungle.
  EXPECT_EQ(hits, before);
  EXPECT_EQ(loader->adsProvider(), "admob");
}

}  // namespace
}  // namespace glyphtale
