/*
 * Runs PushRegistration over a started game against a local server that takes device
 * registrations. A token leads to one request whose success or failure is seen in the counted
 * session events, and a notification handed over at construction is run as the one that started
 * the app. make() reads host when called, so a test that wants another host sets it first. The
 * server's handler fills bodies and language on its own thread under mutex.
 */
#include "notifications/push_registration.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/save_store.hpp"
#include "game/game_fixture.hpp"
#include "support/local_http_server.hpp"

namespace glyphtale {
namespace {

using nlohmann::json;

class PushRegistrationTest : public test_support::GameFixture {
 protected:
  PushRegistrationTest() {
    server.server().Post("/json/1.3/registerDevice",
                         [this](const httplib::Request& req, httplib::Response& res) {
                           const std::lock_guard lock(mutex);
                           bodies.push_back(json::parse(req.body, nullptr, false));
                           language = req.get_header_value("Accept-Language");
                           res.set_content("{}", "application/json");
                         });
    server.start();
  }

  std::unique_ptr<PushRegistration> make(
      const std::optional<platform::NotificationEvent>& launch = std::nullopt) {
    // The launch test starts the game itself to read the balance before the notification is
    // handled, and must keep that app.
    if (!app) startGame();
    // away answers false here, so when the launch notification runs without an alert, that comes
    // from PushRegistration and not from this context.
    return std::make_unique<PushRegistration>(
        PushRegistrationContext{.actions = {.timers = &app->runtime.timers(),
                                            .alerts = &app->alerts,
                                            .urls = &app->urls,
                                            .options = &app->options,
                                            .lang = &app->lang,
                                            .events = app->events.get(),
                                            .sound = app->sound.get(),
                                            .calls = &app->calls,
                                            .db = [this] { return app->db.get(); },
                                            .away = [] { return false; }},
                                .runtime = &app->runtime,
                                .host = host,
                                .applicationCode = "29221-97F7B",
                                .language = "fr",
                                .deviceId = "hw-1"},
        launch);
  }
  // Counts whole names, so the push_ prefix has to be given.
  int countEvent(std::string_view name) const {
    return static_cast<int>(
        std::count(sessionAnalytics->events.begin(), sessionAnalytics->events.end(), name));
  }

  test_support::LocalHttpServer server;
  // Initialized before the constructor's body starts the server, so server must be declared above
  // it and know its port by then.
  std::string host = server.url("");
  std::mutex mutex;
  std::vector<json> bodies;
  std::string language;
};

TEST_F(PushRegistrationTest, ATokenRegistersTheDeviceOnceWithItsRecord) {
  auto push = make();
  push->notificationListener({.type = "remoteRegistration", .token = "tok"});
  // Steps at most 20 times 50 ms and stops at the success event, by which time the handler has
  // stored the request.
  for (int i = 0; i < 20 && countEvent("push_succesfulRegistration") == 0; ++i) wait(50);
  // Held to the end of the test, so no further request could be answered from here on.
  const std::lock_guard lock(mutex);
  ASSERT_EQ(bodies.size(), 1U);
  // Compares the whole record, so a missing or an extra field fails as well.
  EXPECT_EQ(bodies[0], (json{{"request",
                              {{"application", "29221-97F7B"},
                               {"push_token", "tok"},
                               {"language", "fr"},
                               {"hwid", "hw-1"},
                               {"timezone", 3600},
                               {"device_type", 1}}}}));
  // The header is en-US although the record says fr: the context's language goes into the body
  // alone.
  EXPECT_EQ(language, "en-US");
  EXPECT_EQ(countEvent("push_remoteRegistration"), 1);
}

TEST_F(PushRegistrationTest, AFailedRegistrationIsReportedAndNotRepeated) {
  // Nothing listens on this port, so the connection fails. It is set before make(), which passes
  // host into the context.
  host = "http://127.0.0.1:" + std::to_string(test_support::closedLocalPort());
  auto push = make();
  push->notificationListener({.type = "remoteRegistration", .token = "tok"});
  for (int i = 0; i < 40 && countEvent("push_errorRegistration") == 0; ++i) wait(50);
  // Another 5000 ms give a repeated attempt the time to show up as a second event.
  wait(5000);
  EXPECT_EQ(countEvent("push_errorRegistration"), 1);
}

TEST_F(PushRegistrationTest, TheNotificationThatStartedTheAppRunsWithoutTheAlert) {
  startGame();
  const int before = app->db->getReveals();
  auto push = make(platform::NotificationEvent{.type = "remote", .custom = {{"coins", 2}}});
  // Counted before any wait: the event is logged during construction, while the payload itself
  // waits for kLaunchDelayMs.
  EXPECT_EQ(countEvent("push_launchArgs"), 1);
  wait(PushRegistration::kLaunchDelayMs + 50);
  EXPECT_EQ(app->alerts.shown(), nullptr);
  // The extra 50 ms of the wait above carry over, so the bare reward delay is enough for the
  // payment.
  wait(PushActions::kRewardDelayMs);
  EXPECT_EQ(app->db->getReveals(), before + 2);
  // Once the launch window has passed, a notification asks first again.
  wait(PushRegistration::kLaunchAwayMs);
  push->notificationListener({.type = "remote", .alert = "Hi", .custom = {{"coins", 1}}});
  EXPECT_EQ(countEvent("push_remoteDataReceived"), 1);
  // The received event is logged at once, but the alert follows after kRemoteDelayMs.
  wait(PushRegistration::kRemoteDelayMs + 50);
  ASSERT_NE(app->alerts.shown(), nullptr);
  EXPECT_EQ(app->alerts.shown()->message, "Hi");
}

}  // namespace
}  // namespace glyphtale
