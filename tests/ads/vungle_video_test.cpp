/*
 * Plays a video provider's answers to the app's video module and checks that each started video
 * ends in one outcome, watched or failed. A test starts a video with triggerVungle() or
 * showVungleAd(), answers with emit() and moves the manual clock with step() so that repeats fall
 * due. An error on adStart means the video is not ready and leads to another try after kRetryMs,
 * while adError fails it at once. The callbacks from outcome() write to one shared list, so a
 * second report for the same video would show up there.
 */
#include "ads/vungle_video.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_fixture.hpp"
#include "platform/services/ads_recorder.hpp"

namespace glyphtale {
namespace {

using platform::AdsEvent;
using platform::RecordingAds;

class VungleVideoTest : public test_support::AppFixture {
 protected:
  // The recorder must be in place before start(), which copies the ads pointer into the App's
  // configuration; otherwise the App would run on the desktop ads.
  void SetUp() override {
    ads = recorder;
    start();
  }

  VungleVideo& video() { return *app->vungle; }
  VideoOutcome outcome() {
    return {.watched = [this] { reports.push_back("watched"); },
            .failed = [this] { reports.push_back("failed"); }};
  }
  // The provider's report by its own word for it.
  void emit(std::string_view type, bool error = false) {
    using platform::AdsEventType;
    // The word is matched against the names of the known types; one that matches none is sent as
    // AdError.
    AdsEventType kind = AdsEventType::AdError;
    for (const AdsEventType known : {AdsEventType::AdStart, AdsEventType::AdView,
                                     AdsEventType::AdEnd, AdsEventType::AdError}) {
      if (toString(known) == type) kind = known;
    }
    recorder->emit({.provider = "vungle", .type = kind, .isError = error});
  }
  int shows() const { return static_cast<int>(recorder->callsOf("show").size()); }
  void step(double ms) { app->runtime.step(ms); }

  std::shared_ptr<RecordingAds> recorder = std::make_shared<RecordingAds>();
  std::vector<std::string> reports;
};

TEST_F(VungleVideoTest, TheProviderStartsAtLoadAsTheCurrentOne) {
  ASSERT_EQ(recorder->callsOf("init").size(), 1u);
  EXPECT_EQ(recorder->callsOf("init")[0].provider, "vungle");
  EXPECT_EQ(recorder->callsOf("init")[0].id, app->options.vungleAppId);
  EXPECT_EQ(recorder->current, "vungle");
}

TEST_F(VungleVideoTest, EachVideoReportsOneOutcome) {
  struct Case {
    const char* name;
    bool triggered;
    // What the service answers, in order; "wait" lets the repeat's second pass.
    std::vector<std::string> events;
    std::vector<std::string> reports;
    int shows;
  };
  const std::vector<Case> cases = {
      {"watched", false, {"adStart", "adView", "adEnd"}, {"watched"}, 1},
      {"watched, triggered", true, {"adStart", "adView", "adEnd"}, {"watched"}, 1},
      {"failed", false, {"adError!"}, {"failed"}, 1},
      {"failed, triggered", true, {"adError!"}, {"failed"}, 1},
      {"still loading, then ready",
       false,
       {"adStart!", "wait", "adStart", "adEnd"},
       {"watched"},
       2},
      {"still loading, then ready, triggered", true, {"adStart!", "wait", "adEnd"}, {"watched"}, 2},
      // A second end is no second reward.
      {"two ends", false, {"adEnd", "adEnd"}, {"watched"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one App, so only the log and the reports are cleared. Each case therefore
    // also shows that the one before it left no waiting repeat or caller behind.
    recorder->calls.clear();
    reports.clear();
    c.triggered ? video().triggerVungle(outcome(), true) : video().showVungleAd(outcome());
    for (const std::string& event : c.events) {
      if (event == "wait") {
        step(VungleVideo::kRetryMs);
        continue;
      }
      // A trailing "!" marks an error report: "adStart!" is sent as adStart with the error flag
      // set.
      const bool error = event.back() == '!';
      emit(error ? event.substr(0, event.size() - 1) : event, error);
    }
    EXPECT_EQ(reports, c.reports);
    // The count includes the first try, so 2 means one repeat.
    EXPECT_EQ(shows(), c.shows);
  }
}

TEST_F(VungleVideoTest, AVideoThatNeverArrivesFailsAfterTheLastRepeat) {
  for (const bool triggered : {false, true}) {
    SCOPED_TRACE(triggered);
    recorder->calls.clear();
    reports.clear();
    triggered ? video().triggerVungle(outcome()) : video().showVungleAd(outcome());
    // One round more than kMaxRetries: the first try and each repeat are all answered with "not
    // ready". The error in the last round finds no repeat left and brings the failed outcome.
    for (int i = 0; i <= VungleVideo::kMaxRetries; ++i) {
      emit("adStart", true);
      step(VungleVideo::kRetryMs);
    }
    EXPECT_EQ(shows(), 1 + VungleVideo::kMaxRetries);
    EXPECT_EQ(reports, std::vector<std::string>{"failed"});
    EXPECT_FALSE(video().cancelButton());
    // The bare start tells the player; each repeat hid the banner again.
    EXPECT_EQ(app->statusToast->status() != nullptr, !triggered);
    // A long stretch of time with no further show proves that no repeat is still pending.
    step(10'000);
    EXPECT_EQ(shows(), 1 + VungleVideo::kMaxRetries);
  }
}

TEST_F(VungleVideoTest, CancellingTheWaitStopsTheRepeatsAndPaysNothing) {
  video().triggerVungle(outcome());
  ASSERT_TRUE(video().cancelButton());
  EXPECT_TRUE(app->loader->group);
  // This answer would normally bring a repeat after kRetryMs, which is what the cancel below has
  // to stop.
  emit("adStart", true);
  video().cancel();
  // The caller hears of the failure from cancel() itself, without waiting for the provider.
  EXPECT_EQ(reports, std::vector<std::string>{"failed"});
  EXPECT_FALSE(video().cancelButton());
  step(VungleVideo::kRetryMs * 3);
  EXPECT_EQ(shows(), 1);
  // An answer still on its way clears the cancel, and a late end pays nothing.
  emit("adStart", true);
  EXPECT_FALSE(video().wasCancelled());
  emit("adEnd");
  EXPECT_EQ(reports, std::vector<std::string>{"failed"});

  // The next start is a fresh one.
  video().triggerVungle(outcome());
  emit("adView");
  // The button is already gone once the video is being viewed, before its end is reported.
  EXPECT_FALSE(video().cancelButton());
  emit("adEnd");
  EXPECT_EQ(reports, (std::vector<std::string>{"failed", "watched"}));
}

TEST_F(VungleVideoTest, ANewStartTellsTheCallerStillWaitingThatItsVideoWillNotCome) {
  video().triggerVungle(outcome(), true);
  int second = 0;
  // Counted apart from the shared list, so the two callers cannot be confused. The first gets its
  // failed report from this call, before the provider has answered anything.
  video().showVungleAd({.watched = [&second] { ++second; }});
  EXPECT_EQ(reports, std::vector<std::string>{"failed"});
  emit("adEnd");
  EXPECT_EQ(second, 1);
  // The end went to the second caller alone; the first, already told, hears nothing more.
  EXPECT_EQ(reports, std::vector<std::string>{"failed"});
}

}  // namespace
}  // namespace glyphtale
