/*
 * Feeds payloads to PushActions over a started app and checks which effects follow, and when. With
 * away true a payload acts without asking; with away false an alert comes first and the pressed
 * button decides. Rating, links, videos and rewards run on timers, so the tests wait to just
 * before a delay and then just past it. Outcomes are read from the reveal balance, the recorded
 * analytics events, the sounds and the opened links.
 */
#include "notifications/push_actions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/save_store.hpp"
#include "game/game_fixture.hpp"
#include "support/module_doubles.hpp"

namespace glyphtale {
namespace {

using nlohmann::json;

// The handler over a started App, with the video recorded, the rating prompt counted and the
// away flag in the test's hands.
class PushActionsTest : public test_support::GameFixture {
 protected:
  PushActions& handler(PushRules rules = PushRules::GameThrive) {
    start();
    calls.video = video;
    // db and away are functions that look at the fixture when called, so a test can change away
    // after the handler has been built.
    actions = std::make_unique<PushActions>(
        PushActionsContext{
            .timers = &app->runtime.timers(),
            .alerts = &app->alerts,
            .urls = &app->urls,
            .options = &app->options,
            .lang = &app->lang,
            .events = app->events.get(),
            .sound = app->sound.get(),
            .calls = &calls,
            .db = [this] { return app->db.get(); },
            .rateTheApp = [this](std::string_view source) { rated.emplace_back(source); },
            .away = [this] { return away; }},
        rules);
    return *actions;
  }
  int reveals() { return app->db->getReveals(); }
  std::vector<std::string> pushEvents() const {
    std::vector<std::string> out;
    for (const std::string& e : sessionAnalytics->events) {
      // rfind from position 0 matches at the very start alone, and substr(5) cuts off those five
      // characters: push_coins_regular becomes coins_regular.
      if (e.rfind("push_", 0) == 0) out.push_back(e.substr(5));
    }
    return out;
  }
  bool played(std::string_view name) const {
    const std::string file = "sound/" + std::string(name) + ".mp3";
    return std::any_of(sounds->plays().begin(), sounds->plays().end(),
                       [&](const auto& p) { return p.file == file; });
  }

  ModuleCalls calls;
  std::shared_ptr<test_support::RecordedVideo> video =
      std::make_shared<test_support::RecordedVideo>();
  std::vector<std::string> rated;
  bool away = true;
  // Declared last and so destroyed first, since its callbacks use calls, rated and away above and
  // the app in the base class.
  std::unique_ptr<PushActions> actions;
};

TEST_F(PushActionsTest, TheDayTwoNotificationOpenedWhileAwayRatesThenPaysOneReveal) {
  PushActions& push = handler();
  const int before = reveals();
  push.triggerPush({{"alert", "Rate us"}, {"custom", {{"rate", true}, {"coins", 1}}}});
  EXPECT_EQ(app->alerts.shown(), nullptr);
  wait(PushActions::kRateDelayMs - 20);
  EXPECT_TRUE(rated.empty());
  wait(40);
  EXPECT_EQ(rated, std::vector<std::string>{"push"});
  // The clock stands at kRateDelayMs + 20 here. This wait ends 20 ms before the reward is due and
  // the next one 20 ms after, so kRewardDelayMs must exceed kRateDelayMs by more than 40.
  wait(PushActions::kRewardDelayMs - PushActions::kRateDelayMs - 40);
  EXPECT_EQ(reveals(), before);
  wait(40);
  EXPECT_EQ(reveals(), before + 1);
  EXPECT_TRUE(played("menu_in_app_2_ka_ching"));
  // The coins event comes before the rate event although the rating prompt ran before the payment,
  // so the events do not follow the order of the effects.
  EXPECT_EQ(pushEvents(),
            (std::vector<std::string>{"pushaction_regular", "coins_regular", "rate_regular"}));
}

TEST_F(PushActionsTest, InUseAnAlertAsksFirstAndEachButtonDoesItsOwnPart) {
  struct Case {
    int button;
    std::vector<std::string> events;
    int paid;
  };
  // Buttons are counted from 1 in the order shown: 1 is cancel, which pays nothing, and 2 is ok.
  for (const Case& c :
       {Case{1, {"showAlert", "cancelPressedAlert"}, 0},
        Case{2, {"showAlert", "pushaction_alert", "coins_alert", "rate_alert"}, 1}}) {
    SCOPED_TRACE(c.button);
    PushActions& push = handler();
    away = false;
    const int before = reveals();
    push.triggerPush(
        {{"alert", app->lang.get("noti_9day")}, {"custom", {{"rate", true}, {"coins", 1}}}});
    ASSERT_NE(app->alerts.shown(), nullptr);
    EXPECT_EQ(app->alerts.shown()->message, app->lang.get("noti_9day"));
    EXPECT_EQ(app->alerts.shown()->buttons,
              (std::vector<std::string>{app->lang.get("cancel_btn"), app->lang.get("ok_btn")}));
    EXPECT_TRUE(played("pushsound"));
    app->alerts.press(c.button);
    wait(PushActions::kRewardDelayMs + 50);
    // The ending tells the two ways apart: _alert when the player agreed in the alert, _regular
    // when the payload ran without one.
    EXPECT_EQ(pushEvents(), c.events);
    EXPECT_EQ(reveals(), before + c.paid);
  }
}

TEST_F(PushActionsTest, AVideoPaysItsOwnRewardWhenItEnds) {
  PushActions& push = handler();
  const int before = reveals();
  push.triggerPush({{"alert", "Video"}, {"custom", {{"coins", "2"}, {"a", {{"vungle", true}}}}}});
  wait(PushActions::kVideoDelayMs - 20);
  EXPECT_EQ(video->triggered, 0);
  wait(40);
  ASSERT_EQ(video->triggered, 1);
  EXPECT_FALSE(video->lastSilent);
  // Copied, because a further video could replace video->last, and the first outcome is the one to
  // be finished below.
  const VideoOutcome first = video->last;
  // A second notification within the delay keeps the first one's reward.
  push.triggerPush({{"alert", "Video"}, {"custom", {{"coins", "5"}, {"a", {{"vungle", true}}}}}});
  wait(PushActions::kRewardDelayMs + 50);
  first.watched();
  // The reward delay has passed for both notifications, yet the gain is 2: neither the 5 of the
  // second nor a timed payment of the first was added to what the video paid.
  EXPECT_EQ(reveals(), before + 2);
  const std::vector<std::string> events = pushEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "coins_regular"), 0);
}

TEST_F(PushActionsTest, EachNotificationOpensItsOwnLinkThroughTheAllowList) {
  PushActions& push = handler();
  push.triggerPush({{"alert", "a"}, {"custom", {{"url", "https://one.example/"}}}});
  // Has no link of its own, and must neither cancel nor repeat the one that the first notification
  // has waiting.
  push.triggerPush({{"alert", "b"}, {"custom", {{"coins", 1}}}});
  push.triggerPush({{"alert", "c"}, {"custom", {{"url", "javascript:alert(1)"}}}});
  push.triggerPush({{"alert", "d"}, {"custom", {{"url", "file:///etc/passwd"}}}});
  wait(PushActions::kLinkDelayMs - 20);
  EXPECT_TRUE(launcher->opened().empty());
  wait(40);
  EXPECT_EQ(launcher->opened(), std::vector<std::string>{"https://one.example/"});
}

TEST_F(PushActionsTest, TheOlderRulesOpenAndRateAtOnceAndPayWithTheirOwnSound) {
  PushActions& push = handler(PushRules::Pushwoosh);
  const int before = reveals();
  push.triggerPush({{"alert", "a"},
                    {"custom", {{"url", "https://one.example/"}, {"rate", true}, {"coins", 3}}}});
  // Checked without any wait: under these rules the link and the rating do not go through a timer,
  // while the coins still do.
  EXPECT_EQ(launcher->opened(), std::vector<std::string>{"https://one.example/"});
  EXPECT_EQ(rated, std::vector<std::string>{"push"});
  wait(PushActions::kRewardDelayMs + 50);
  EXPECT_EQ(reveals(), before + 3);
  // played compares the whole file name, so menu_in_app_2_ka_ching would not count as this sound.
  EXPECT_TRUE(played("ka_ching"));
}

TEST_F(PushActionsTest, HostilePayloadsDoNothingHarmful) {
  PushActions& push = handler();
  const int before = reveals();
  json deep = json::object();
  // Wraps the record 200 times under a, the key in which the video flag is looked up.
  for (int i = 0; i < 200; ++i) deep = json{{"a", deep}};
  for (const json& custom :
       {deep, json{{"coins", "1e9"}}, json{{"coins", "inf"}}, json{{"coins", -3}},
        json{{"coins", "abc"}}, json{{"a", "not a record"}}, json(nullptr)}) {
    // The alert text is 1048576 characters long and ends in two control characters. The default
    // away is true, so the payload is acted on directly and no alert needs to be answered.
    push.triggerPush({{"alert", std::string(1 << 20, 'x') + "\x01\x1b"}, {"custom", custom}});
  }
  // The sum of both delays leaves neither a reward nor a video still pending when the checks run.
  wait(PushActions::kRewardDelayMs + PushActions::kVideoDelayMs);
  EXPECT_EQ(reveals(), before);
  EXPECT_EQ(video->triggered, 0);
  EXPECT_TRUE(launcher->opened().empty());
}

}  // namespace
}  // namespace glyphtale
