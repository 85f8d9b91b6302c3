/*
 * Runs local and push notifications against a stepped clock, a temporary documents folder and, for
 * push, an HTTP server inside the test. Both services put what arrives into a NotificationCenter,
 * and opening it there passes it to the game's listener or handler. Local schedules are kept in a
 * file, so building a second Runtime over the same folder stands for a later start of the game.
 * Push work finishes on other threads, so those tests step in short bounded loops until the result
 * is seen.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/json/json_codec.hpp"
#include "platform/native/window_title.hpp"
#include "platform/services/local_notifications_desktop.hpp"
#include "platform/services/push_desktop.hpp"
#include "support/local_http_server.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale::platform {
namespace {

using nlohmann::json;

class LocalNotificationsDesktopTest : public ::testing::Test {
 protected:
  // Starts the game at the given wall-clock second. Runs made by one test share the documents
  // folder, which is how a schedule passes from one to the next.
  std::unique_ptr<Runtime> run(double epoch) {
    return std::make_unique<Runtime>(
        RuntimeOptions{.epochSeconds = epoch,
                       .folders = {.resource = {},
                                   .documents = folder.path() / "documents",
                                   .temporary = folder.path() / "tmp"}});
  }

  test_support::TempFolder folder;
  // The device, the center and the opened events belong to the fixture, so they outlast each
  // single run.
  DeviceState device;
  NotificationCenter center;
  std::vector<NotificationEvent> opened;
};

TEST_F(LocalNotificationsDesktopTest, ADueNotificationIsShownAndOpeningItDeliversIt) {
  auto runtime = run(1000.0);
  DesktopLocalNotifications local(*runtime, device, center);
  local.setListener([this](const NotificationEvent& e) { opened.push_back(e); });
  local.schedule(2.0, {.alert = "Hi", .badge = 3, .custom = {{"coins", 1}}});
  // Halfway through the two seconds nothing may show yet; the second step reaches the due time.
  runtime->step(1000.0);
  EXPECT_TRUE(center.shown().empty());
  runtime->step(1000.0);
  ASSERT_EQ(center.shown().size(), 1U);
  EXPECT_EQ(center.shown()[0].alert, "Hi");
  EXPECT_EQ(device.badge, 3);
  EXPECT_TRUE(local.pending().empty());
  EXPECT_TRUE(center.open(center.shown()[0].id));
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_EQ(opened[0].custom, (json{{"coins", 1}}));
  // The game was already running when the notification was opened.
  EXPECT_FALSE(opened[0].startedApp);
}

TEST_F(LocalNotificationsDesktopTest, TheScheduleOutlivesTheRunAndMissedOnesAreOfferedAtStart) {
  {
    auto runtime = run(1000.0);
    DesktopLocalNotifications local(*runtime, device, center);
    // Due at 1010 and 11000 on the wall clock. The second run starts at 2000, so the first is 990
    // seconds late and the other still 9000 seconds ahead.
    local.schedule(10.0, {.alert = "missed"});
    local.schedule(10000.0, {.alert = "later"});
  }
  auto runtime = run(2000.0);
  DesktopLocalNotifications local(*runtime, device, center);
  ASSERT_EQ(local.pending().size(), 2U);
  // A step of no time is enough to offer what is overdue. Until then both entries are still
  // pending, as checked just above.
  runtime->step(0.0);
  ASSERT_EQ(center.shown().size(), 1U);
  EXPECT_EQ(center.shown()[0].alert, "missed");
  EXPECT_EQ(local.pending().size(), 1U);
}

TEST_F(LocalNotificationsDesktopTest, TheNotificationThatStartedTheGameWaitsForTheListener) {
  std::string id;
  {
    auto runtime = run(1000.0);
    DesktopLocalNotifications local(*runtime, device, center);
    local.schedule(10.0, {.alert = "open me", .custom = {{"coins", 1}}});
    // The id is copied out because the service that made it ends with this block; the next run is
    // started with it.
    id = local.pending().at(0).id;
  }
  auto runtime = run(2000.0);
  DesktopLocalNotifications local(*runtime, device, center, {.launchedBy = id});
  // The entry leaves the schedule when the service is built, though no listener is set yet. The
  // event is held and handed over as soon as setListener is called.
  EXPECT_TRUE(local.pending().empty());
  local.setListener([this](const NotificationEvent& e) { opened.push_back(e); });
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_TRUE(opened[0].startedApp);
  EXPECT_EQ(opened[0].alert, "open me");
  // It has been delivered already, so being overdue must not make it show up in the center as
  // well.
  runtime->step(0.0);
  EXPECT_TRUE(center.shown().empty());
}

TEST_F(LocalNotificationsDesktopTest, ACorruptScheduleFileStartsEmptyAndCancelAllClears) {
  std::filesystem::create_directories(folder.path() / "documents");
  // Three ways to be corrupt: text that isn't JSON, JSON whose top level is an array, and the
  // expected outline with entries that have missing or mistyped fields.
  for (const std::string& text : {std::string("{not json"), std::string("[1,2]"),
                                  std::string(R"({"pending":[{"id":5},{"dueAt":"x"}]})")}) {
    SCOPED_TRACE(text);
    auto runtime = run(1000.0);
    // Written before the service is built, which must then start with nothing pending. Scheduling
    // has to work afterwards all the same.
    ASSERT_TRUE(runtime->files().write("notifications.json", BaseFolder::Documents, text));
    DesktopLocalNotifications local(*runtime, device, center);
    EXPECT_TRUE(local.pending().empty());
    local.schedule(5.0, {.alert = "a"});
    local.cancelAll();
    EXPECT_TRUE(local.pending().empty());
  }
}

TEST(WindowTitle, ShowsThePositiveBadgeOnly) {
  for (const auto& [badge, title] : std::vector<std::pair<int, std::string>>{
           {0, "Glyphtale"}, {-1, "Glyphtale"}, {1, "Glyphtale (1)"}, {12, "Glyphtale (12)"}}) {
    EXPECT_EQ(windowTitle("Glyphtale", badge), title);
  }
}

TEST(PushAlertText, ControlCharactersGoAndLongTextIsCutOnACharacterBoundary) {
  // Each control character turns into one space. The literals are split so that the "b" isn't
  // taken into the hex escape before it.
  EXPECT_EQ(cleanAlert("a\x01"
                       "b\nc\x7f",
                       100),
            "a b c ");
  // Two characters of two bytes each with room for three bytes: the second would be cut in half,
  // so it is dropped whole and two bytes remain.
  EXPECT_EQ(cleanAlert("\xc3\xa9\xc3\xa9", 3), "\xc3\xa9");
  EXPECT_EQ(cleanAlert(std::string(1 << 20, 'x'), DesktopPush::kMaxAlertBytes).size(),
            DesktopPush::kMaxAlertBytes);
}

// The push host: registration, then long polls that answer what the test queued.
class PushDesktopTest : public ::testing::Test {
 protected:
  // Both routes are set before the server starts. Their handlers run on the server's threads, so
  // what they share with the test is either atomic or guarded by the mutex.
  PushDesktopTest() {
    server.server().Post("/push/devices", [this](const httplib::Request& req,
                                                 httplib::Response& res) {
      // Counted before the outcome is decided, so refused attempts count too.
      ++registrations;
      const auto body = decodeJson(req.body);
      if (failRegistrations > 0) {
        --failRegistrations;
        res.status = 503;
        return;
      }
      res.set_content(
          json{{"device_id", "dev 1"}, {"app_id", body ? body->value("app_id", "") : ""}}.dump(),
          "application/json");
    });
    server.server().Get(R"(/push/devices/([^/]+)/poll)",
                        [this](const httplib::Request& req, httplib::Response& res) {
                          const std::lock_guard lock(mutex);
                          polledDevice = req.matches[1];
                          json list = json::array();
                          // One notification goes out per poll and is removed, so it isn't sent
                          // twice. With an empty queue the answer is an empty list at once.
                          if (!queued.empty()) {
                            list.push_back(queued.front());
                            queued.erase(queued.begin());
                          }
                          res.set_content(json{{"notifications", list}}.dump(), "application/json");
                        });
    server.start();
  }

  // Short steps let work done on other threads come in between them.
  void steps(int count) {
    for (int i = 0; i < count; ++i) runtime->step(50.0);
  }

  test_support::LocalHttpServer server;
  test_support::TempFolder folder;
  std::unique_ptr<Runtime> runtime =
      std::make_unique<Runtime>(RuntimeOptions{.folders = {.resource = {},
                                                           .documents = folder.path() / "documents",
                                                           .temporary = folder.path() / "tmp"}});
  NotificationCenter center;
  // Guards queued and polledDevice, which the poll handler and the test both touch.
  std::mutex mutex;
  std::vector<json> queued;
  std::string polledDevice;
  std::atomic<int> registrations = 0;
  std::atomic<int> failRegistrations = 0;
};

TEST_F(PushDesktopTest, RegistersLongPollsAndOpensWhatArrives) {
  std::filesystem::create_directories(folder.path() / "documents");
  {
    const std::lock_guard lock(mutex);
    queued.push_back({{"alert", "Hello\x01"}, {"data", {{"coins", "3"}}}});
  }
  DesktopPush push(*runtime, center,
                   {.host = "http://127.0.0.1:" + std::to_string(server.port()), .waitSeconds = 1});
  std::vector<std::pair<std::string, json>> handled;
  push.start("app", [&](const std::string& m, const json& d, const std::string&) {
    handled.emplace_back(m, d);
  });
  // Gives up after 100 steps, so a push that never arrives fails the check below and doesn't hang
  // the test.
  for (int i = 0; i < 100 && center.shown().empty(); ++i) steps(1);
  ASSERT_EQ(center.shown().size(), 1U);
  EXPECT_EQ(push.deviceId(), "dev 1");
  {
    const std::lock_guard lock(mutex);
    // Sent percent-encoded; the host reads it back decoded.
    EXPECT_EQ(polledDevice, "dev 1");
  }
  EXPECT_TRUE(center.open(center.shown()[0].id));
  // Showing it did not call the handler; opening it did, with the alert already cleaned: the
  // control character at its end is now a space.
  ASSERT_EQ(handled.size(), 1U);
  EXPECT_EQ(handled[0].first, "Hello ");
  EXPECT_EQ(handled[0].second, (json{{"coins", "3"}}));
}

TEST_F(PushDesktopTest, AFailedRegistrationIsTriedAgainAfterAGrowingPause) {
  std::filesystem::create_directories(folder.path() / "documents");
  // Two refusals, then success on the third attempt.
  failRegistrations = 2;
  DesktopPush push(*runtime, center,
                   {.host = "http://127.0.0.1:" + std::to_string(server.port()), .waitSeconds = 1});
  push.start("app", {});
  for (int i = 0; i < 40 && registrations < 1; ++i) steps(1);
  ASSERT_EQ(registrations, 1);
  runtime->step(DesktopPush::kFirstRetryMs - 100);
  // With this step the clock stands 50 ms short of the first pause, so no second attempt may have
  // been made.
  steps(1);
  EXPECT_EQ(registrations, 1);
  for (int i = 0; i < 40 && registrations < 2; ++i) steps(1);
  EXPECT_EQ(registrations, 2);
  // The second pause is twice the first.
  runtime->step(DesktopPush::kFirstRetryMs * 1.5);
  // One and a half first pauses have gone by. Had the pause stayed the same, the third attempt
  // would have been made by now.
  steps(1);
  EXPECT_EQ(registrations, 2);
  // Waits for the device id and not for the count, as the count goes up in the handler before the
  // answer has come back.
  for (int i = 0; i < 60 && !push.deviceId(); ++i) steps(1);
  EXPECT_EQ(registrations, 3);
  EXPECT_EQ(push.deviceId(), "dev 1");
}

}  // namespace
}  // namespace glyphtale::platform
