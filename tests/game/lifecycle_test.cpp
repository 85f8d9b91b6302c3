#include "game/script/lifecycle.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "support/module_doubles.hpp"

namespace glyphtale {
namespace {

using platform::SystemEventType;

// The resume interstitial, logged, and up while the test says so.
struct LoggedInterstitial : ResumeInterstitial {
  explicit LoggedInterstitial(std::vector<std::string>& log) : log(log) {}
  bool isSuspensionAds() const override { return up; }
  void showInterstitialOnResume() override { log.push_back("interstitial"); }
  std::vector<std::string>& log;
  bool up = false;
};

class LifecycleTest : public ::testing::Test {
 protected:
  LifecycleTest() {
    auto promotions = test_support::install<test_support::PromotionCalls>(calls.promotions);
    promotions->promo = [this] { log.push_back("promo"); };
    promotions->alert = [this] { log.push_back("alert"); };
    promotions->rating = [this](int every) { log.push_back("rating " + std::to_string(every)); };
  }

  void start() { lifecycle.emplace(runtime, options, device, calls, &interstitial); }
  void send(SystemEventType type) {
    device.badge = 5;
    runtime.queueSystemEvent({type});
    runtime.step(0);
  }
  // Away from the app for `ms`, starting at a whole second.
  void away(double ms) {
    send(SystemEventType::ApplicationSuspend);
    runtime.step(ms);
    send(SystemEventType::ApplicationResume);
  }

  platform::Runtime runtime{{.epochSeconds = 1'700'000'000.0}};
  Options options;
  platform::DeviceState device;
  ModuleCalls calls;
  std::vector<std::string> log;
  LoggedInterstitial interstitial{log};
  std::optional<Lifecycle> lifecycle;
};

TEST_F(LifecycleTest, ReturnsRunTheResumeActionsOnlyAfterLongEnoughAway) {
  struct Case {
    const char* name;
    double needed;  // 10 s in release builds, 0 in test builds
    double awayMs;
    bool interstitialUp;
    bool runs;
  };
  const Case cases[] = {
      {"exactly the needed time", 10, 10'000, false, false},
      {"a second more", 10, 11'000, false, true},
      {"11.9 s counts as 11 whole seconds", 10, 11'900, false, true},
      {"test build, within the same second", 0, 900, false, false},
      {"test build, the next second", 0, 1'000, false, true},
      {"the resume interstitial is up", 10, 60'000, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    options = {};
    options.neededSuspensionTime = c.needed;
    interstitial.up = c.interstitialUp;
    start();
    away(c.awayMs);
    const std::vector<std::string> atOnce{"promo", "alert", "interstitial"};
    EXPECT_EQ(log, c.runs ? atOnce : std::vector<std::string>{});
    EXPECT_TRUE(lifecycle->pushItWasSuspended());
    runtime.step(100);
    const std::vector<std::string> withRating{"promo", "alert", "interstitial", "rating 7"};
    EXPECT_EQ(log, c.runs ? withRating : std::vector<std::string>{});
    runtime.step(1899);
    EXPECT_TRUE(lifecycle->pushItWasSuspended());
    runtime.step(1);
    // Only a return that counted clears the flag, 2000 ms after it.
    EXPECT_EQ(lifecycle->pushItWasSuspended(), !c.runs);
    lifecycle.reset();
    // Every case starts on a whole second.
    runtime.step(1000.0 - std::fmod(runtime.nowMs(), 1000.0));
  }
}

TEST_F(LifecycleTest, KeepsTheTimesOfSuspendAndResume) {
  start();
  runtime.step(3'000);
  away(12'000);
  EXPECT_EQ(lifecycle->suspendedTime(), 1'700'000'003.0);
  EXPECT_EQ(lifecycle->resumeTime(), 1'700'000'015.0);
  EXPECT_EQ(lifecycle->wasSuspendedTime(), 12.0);
}

// The platform may deliver a resume that no suspend of this run preceded: the time away is
// unknown, so it does not count.
TEST_F(LifecycleTest, AResumeWithoutASuspendDoesNotCount) {
  options.neededSuspensionTime = 0;
  start();
  runtime.step(60'000);
  send(SystemEventType::ApplicationResume);
  runtime.step(3'000);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(lifecycle->pushItWasSuspended());
}

// A short absence leaves the flag set; the next long one clears it 2000 ms after its return,
// and a suspend in between does not stop that timer.
TEST_F(LifecycleTest, TheAwayFlagWaitsForTheNextReturnThatCounts) {
  start();
  away(2'000);
  runtime.step(5'000);
  EXPECT_TRUE(lifecycle->pushItWasSuspended());
  away(30'000);
  runtime.step(1'000);
  send(SystemEventType::ApplicationSuspend);
  runtime.step(1'000);
  EXPECT_FALSE(lifecycle->pushItWasSuspended());
}

TEST_F(LifecycleTest, EveryEventClearsTheBadge) {
  start();
  for (const auto type : {SystemEventType::ApplicationStart, SystemEventType::ApplicationSuspend,
                          SystemEventType::ApplicationResume, SystemEventType::ApplicationOpen,
                          SystemEventType::ApplicationExit}) {
    send(type);
    EXPECT_EQ(device.badge, 0);
  }
}

// Without their modules the defaults do nothing; a return still runs what there is.
TEST_F(LifecycleTest, EmptySlotsAreSkipped) {
  calls = {};
  lifecycle.emplace(runtime, options, device, calls);
  away(11'000);
  runtime.step(2'000);
  EXPECT_FALSE(lifecycle->pushItWasSuspended());
}

TEST_F(LifecycleTest, NothingRunsOnceTheListenerIsGone) {
  start();
  away(11'000);
  lifecycle.reset();
  runtime.step(3'000);
  EXPECT_EQ(log, (std::vector<std::string>{"promo", "alert", "interstitial"}));
  device.badge = 4;
  runtime.queueSystemEvent({SystemEventType::ApplicationSuspend});
  runtime.step(0);
  EXPECT_EQ(device.badge, 4);
}

}  // namespace
}  // namespace glyphtale
