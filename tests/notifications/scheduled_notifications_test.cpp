/*
 * Starts the game with a recorder in place of the system's local notifications and checks what a
 * start schedules, cancels and does with an opened notification. The recorder belongs to the
 * fixture and not to the app, so its lists and counts add up over the starts within one test.
 */
#include "notifications/scheduled_notifications.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/save_store.hpp"
#include "game/game_fixture.hpp"
#include "platform/services/notification_recorder.hpp"

namespace glyphtale {
namespace {

using nlohmann::json;

class ScheduledNotificationsTest : public test_support::GameFixture {
 protected:
  // Handed over in the constructor, before a test can start an app. The recorder below is already
  // made, since members are initialized before this body runs.
  ScheduledNotificationsTest() { localNotifications = recorder; }

  std::shared_ptr<platform::RecordingLocalNotifications> recorder =
      std::make_shared<platform::RecordingLocalNotifications>();
};

TEST_F(ScheduledNotificationsTest, AFirstStartInFrenchLaysOutTwentyAndASecondStartNone) {
  const DeviceProfile french{
      .platformName = "iPhone OS", .model = "iPhone", .uiLanguage = "fr", .localeLanguage = "fr"};
  App& first = start(BuildKind::Release, french);
  // Stops here if the app did not take French, because the texts below are compared with this
  // app's own language.
  ASSERT_EQ(first.lang.language(), "fr");
  ASSERT_EQ(recorder->scheduled.size(), 20U);
  EXPECT_EQ(recorder->cancelCount, 1);
  const std::vector<int> days{1,  2,  4,  7,  9,  12, 14, 18, 21, 25,
                              30, 35, 40, 45, 52, 60, 67, 75, 83, 91};
  // Seven of the twenty days carry a reward; a day not listed is expected to have an empty record,
  // not a null one.
  const std::map<int, json> records{{2, {{"rate", true}, {"coins", 1}}},
                                    {9, {{"rate", true}, {"coins", 1}}},
                                    {14, {{"coins", 1}}},
                                    {25, {{"coins", 3}}},
                                    {40, {{"coins", 3}}},
                                    {67, {{"coins", 4}}},
                                    {91, {{"coins", 5}}}};
  for (std::size_t i = 0; i < days.size(); ++i) {
    SCOPED_TRACE(days[i]);
    const auto& entry = recorder->scheduled[i];
    // Times are seconds from the start: day 2 gives 2 * 86400 = 172800.
    EXPECT_EQ(entry.seconds, days[i] * 86'400.0);
    EXPECT_EQ(entry.notification.alert, first.lang.get("noti_" + std::to_string(days[i]) + "day"));
    // If a text were missing and get answered with its key, the check above would compare two
    // equal keys and pass; this one refuses the key.
    EXPECT_NE(entry.notification.alert, "noti_" + std::to_string(days[i]) + "day");
    EXPECT_EQ(entry.notification.badge, 1);
    EXPECT_EQ(entry.notification.sound, "sound.mp3");
    const auto record = records.find(days[i]);
    EXPECT_EQ(entry.notification.custom, record == records.end() ? json::object() : record->second);
  }
  // The mark is kept in the save store. The start below neither schedules nor cancels, so the
  // totals stay at 20 and 1.
  EXPECT_TRUE(first.db->isUnlocked("notifications_scheduled"));

  start(BuildKind::Release, french);
  EXPECT_EQ(recorder->scheduled.size(), 20U);
  EXPECT_EQ(recorder->cancelCount, 1);
}

TEST_F(ScheduledNotificationsTest, ATestBuildCancelsAndSchedulesNothing) {
  start(BuildKind::Test);
  EXPECT_TRUE(recorder->scheduled.empty());
  start(BuildKind::Test);
  EXPECT_TRUE(recorder->scheduled.empty());
  // A test build cancels at both starts, unlike a release build, where the second start left the
  // count at 1.
  EXPECT_EQ(recorder->cancelCount, 2);
}

TEST_F(ScheduledNotificationsTest, TheDayFourteenNotificationOpenedAfterAStartPaysOneReveal) {
  App& app = startGame();
  const int before = app.db->getReveals();
  // Opened to start the app: away, so no alert.
  recorder->open(
      {.alert = app.lang.get("noti_14day"), .custom = {{"coins", 1}}, .startedApp = true});
  EXPECT_EQ(app.alerts.shown(), nullptr);
  // Logged while the notification is being opened, before the reward delay has begun to run out.
  EXPECT_EQ(std::count(sessionAnalytics->events.begin(), sessionAnalytics->events.end(),
                       "notification_triggeredLocal"),
            1);
  wait(PushActions::kRewardDelayMs + 50);
  EXPECT_EQ(app.db->getReveals(), before + 1);
}

TEST_F(ScheduledNotificationsTest, PushEventsAreLeftToThePushHandling) {
  App& app = startGame();
  // Both events name a remote type and are passed over, coins included, while the one in the test
  // above leaves type at its default and is handled.
  recorder->open({.type = "remote", .alert = "x", .custom = {{"coins", 1}}});
  recorder->open({.type = "remoteRegistration", .token = "t"});
  EXPECT_EQ(app.alerts.shown(), nullptr);
  EXPECT_EQ(std::count(sessionAnalytics->events.begin(), sessionAnalytics->events.end(),
                       "notification_triggeredLocal"),
            0);
}

}  // namespace
}  // namespace glyphtale
