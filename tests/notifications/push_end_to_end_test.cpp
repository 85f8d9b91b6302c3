/*
 * Runs the game against the development server's push host over real HTTP in one process and
 * follows a notification from its sending to its reward. One test goes through the game's own
 * polling, the drawn banner and the alert; the other joins a GameThrive client to a DesktopPush
 * plugin by hand. The host's state is shared with the server's threads and is looked at through
 * read(). Transfers take a varying time, so until() steps the game until a condition holds before
 * the next stage begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/save_store.hpp"
#include "game/game_fixture.hpp"
#include "notifications/game_thrive.hpp"
#include "platform/backend/sdl/notification_banner.hpp"
#include "platform/services/push_desktop.hpp"
#include "push_host.hpp"
#include "support/local_http_server.hpp"

namespace glyphtale {
namespace {

using nlohmann::json;

// The game against the development server's push host on a free port of 127.0.0.1.
class PushEndToEnd : public test_support::GameFixture {
 protected:
  // The initializer of state already uses server, so server must stay declared before it. The push
  // routes are in place before the server starts.
  PushEndToEnd() : state(devserver::addPushHost(server.server())) { server.start(); }

  // Steps until `done` holds; each step waits for transfers in real time.
  template <class Done>
  bool until(Done done) {
    // At most 400 frames are run. done is called again for the result, so it must bear repeated
    // calls.
    for (int i = 0; i < 400 && !done(); ++i) wait(kFrameMs);
    return done();
  }
  // Blocks the test's thread until the host answers, without stepping the game. Returns the id
  // given to the notification, or an empty string when there was no answer or it has no id.
  std::string send(const std::string& device, const json& data) {
    httplib::Client client("127.0.0.1", server.port());
    const auto answer =
        client.Post("/push/send",
                    json{{"device_id", device}, {"alert", "Hints for you"}, {"data", data}}.dump(),
                    "application/json");
    EXPECT_TRUE(answer && answer->status == 200);
    return answer ? json::parse(answer->body, nullptr, false).value("id", "") : "";
  }
  // Runs what under the host's mutex and returns its result by value, so no reference into the
  // state outlives the lock.
  template <class Read>
  auto read(Read what) {
    const std::lock_guard lock(state->mutex);
    return what(*state);
  }

  test_support::LocalHttpServer server;
  std::shared_ptr<devserver::PushHostState> state;
};

TEST_F(PushEndToEnd, ASentNotificationReachesTheGameAndOpeningItsBannerPaysTheReward) {
  // Set before the start, so that the game comes up with this host to poll.
  settings.pushHost = server.url("");
  App& app = startAtMainMenu();
  // The banner a window without a desktop notification service draws.
  platform::NotificationBanner banner(app.notificationCenter, app.runtime.clock(),
                                      app.runtime.textMeasurer(), 320);
  const auto device = [this] {
    return read(
        [](auto& s) { return s.waiting.empty() ? std::string() : s.waiting.begin()->first; });
  };
  // A notification needs a device to go to, and waiting, keyed by device id, stays empty until the
  // game's poll has reached the host.
  ASSERT_TRUE(until([&] { return !device().empty(); }));
  const int before = app.db->getReveals();
  send(device(), {{"coins", "3"}});
  ASSERT_TRUE(until([&] { return banner.sync() != nullptr; }));
  EXPECT_EQ(app.notificationCenter.shown()[0].alert, "Hints for you");
  ASSERT_TRUE(banner.open());
  // In use: the alert asks first.
  ASSERT_NE(app.alerts.shown(), nullptr);
  // Button 2 is ok, counted from 1; the coins sent as the text "3" are then paid after the reward
  // delay.
  app.alerts.press(2);
  wait(PushActions::kRewardDelayMs + 100);
  EXPECT_EQ(app.db->getReveals(), before + 3);
}

TEST_F(PushEndToEnd, TheClientRegistersReportsTagsAndReportsAnOpenedNotificationOnce) {
  App& first = startGame();
  const auto client = [this](App& app) {
    return std::make_unique<GameThrive>(GameThriveContext{.runtime = &app.runtime,
                                                          .urls = &app.urls,
                                                          .push = app.pushActions.get(),
                                                          .device = &app.device(),
                                                          .restHost = server.url("/push")});
  };
  auto thrive = client(first);
  thrive->handleLaunchArgs(std::nullopt, "app-1", {});
  ASSERT_TRUE(until([&] { return thrive->registered(); }));
  EXPECT_EQ(thrive->settings().text("player_id"), "player-1");
  thrive->tagPlayer("level", "3");
  ASSERT_TRUE(
      until([&] { return read([](auto& s) { return s.players["player-1"].contains("tags"); }); }));

  // A later run reports its session.
  thrive.reset();
  App& app = startGame();
  thrive = client(app);
  thrive->handleLaunchArgs(std::nullopt, "app-1", {});
  ASSERT_TRUE(until([&] { return thrive->registered(); }));
  // The first run registered and the second reported a session, so the count is 1 and not 2.
  EXPECT_EQ(read([](auto& s) { return s.sessions["player-1"]; }), 1);

  // The push plugin long-polls; its notification goes to the client, which reports it opened.
  platform::DesktopPush plugin(app.runtime, app.notificationCenter,
                               {.host = server.url(""), .waitSeconds = 2});
  // Puts the plugin's three values into the record that the client reads, the id under i and the
  // data under a. startedApp lets the reward be paid with no alert to answer.
  plugin.start("app-1", [&](const std::string& alert, const json& data, const std::string& id) {
    thrive->notificationListener(
        {.type = "remote", .alert = alert, .custom = {{"i", id}, {"a", data}}, .startedApp = true},
        {});
  });
  ASSERT_TRUE(until([&] { return plugin.deviceId().has_value(); }));
  const int before = app.db->getReveals();
  const std::string id = send(*plugin.deviceId(), {{"coins", "2"}});
  ASSERT_TRUE(until([&] { return !app.notificationCenter.shown().empty(); }));
  app.notificationCenter.open(app.notificationCenter.shown()[0].id);
  // Looking up an id that the host has not heard of gives zero, so this waits for the first
  // report.
  ASSERT_TRUE(until([&] { return read([&](auto& s) { return s.opened[id]; }) > 0; }));
  wait(PushActions::kRewardDelayMs + 100);
  EXPECT_EQ(app.db->getReveals(), before + 2);
  // The same notification again: not reported twice.
  thrive->notificationListener({.type = "remote", .custom = {{"i", id}}}, {});
  // Leaves time for a second report to arrive, since a check made at once would pass even if one
  // were on its way.
  wait(500);
  EXPECT_EQ(read([&](auto& s) { return s.opened[id]; }), 1);
}

}  // namespace
}  // namespace glyphtale
