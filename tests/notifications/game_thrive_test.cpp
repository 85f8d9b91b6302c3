/*
 * Runs a GameThrive client over a started game and checks the requests it sends to a local HTTP
 * server, the settings it stores and the reveals it pays. Registration tests follow one path:
 * handleLaunchArgs, a wait past kRegisterDelayMs, then settle so that transfers finish before
 * requests() is read. The server's handler runs on another thread than the test, so seen and the
 * prepared registration answer are shared under mutex. The last two tests turn to the settings
 * database and to the retries of JsonPoster.
 */
#include "notifications/game_thrive.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

// A push service that writes down every request and answers registrations as told.
class GameThriveTest : public test_support::GameFixture {
 protected:
  struct Seen {
    std::string method;
    std::string path;
    json body;
  };

  GameThriveTest() {
    const auto record = [this](const httplib::Request& req, httplib::Response& res) {
      const std::lock_guard lock(mutex);
      // Parsing with exceptions off turns a malformed body into a discarded value, so the request
      // is still recorded and nothing is thrown in the handler.
      seen.push_back({req.method, req.path, json::parse(req.body, nullptr, false)});
      // A POST to /players/<id>/on_session contains /players too, so a session report gets the
      // same status and answer as a registration.
      if (req.path.find("/players") != std::string::npos && req.method == "POST") {
        res.status = registrationStatus;
        res.set_content(registrationAnswer, "application/json");
      } else {
        res.set_content("{}", "application/json");
      }
    };
    // Both verbs share one recorder, so seen holds POST and PUT requests together in the order in
    // which the handler took the lock.
    server.server().Post(R"(/api/v1/.*)", record);
    server.server().Put(R"(/api/v1/.*)", record);
    server.start();
  }

  GameThrive& client() {
    // A test that has called startGame itself, for instance to play a later run, keeps that app;
    // otherwise the game is started here.
    if (!app) startGame();
    // Without this the new client would be built while the old one is still alive over the same
    // runtime. References returned by earlier calls are dangling from here on.
    thrive.reset();
    thrive = std::make_unique<GameThrive>(GameThriveContext{.runtime = &app->runtime,
                                                            .urls = &app->urls,
                                                            .push = app->pushActions.get(),
                                                            .device = &app->device(),
                                                            .restHost = server.url("")});
    return *thrive;
  }
  // Lets requests finish: each step waits for transfers in real time.
  void settle() {
    for (int i = 0; i < 20; ++i) app->runtime.step(50.0);
  }
  // Returns a copy made under the lock, so a test can go through it while the handler may still be
  // adding to seen.
  std::vector<Seen> requests() {
    const std::lock_guard lock(mutex);
    return seen;
  }

  test_support::LocalHttpServer server;
  std::mutex mutex;
  std::vector<Seen> seen;
  // The handler reads the status and the answer on the server's thread, so a test that changes
  // them after the start must hold mutex.
  int registrationStatus = 200;
  std::string registrationAnswer = R"({"id":"p 1"})";
  // Declared last and so destroyed first: the client goes before the server, and before the app in
  // the base class that its context points into.
  std::unique_ptr<GameThrive> thrive;
};

TEST_F(GameThriveTest, AFirstRunRegistersWithoutATokenAndALaterRunReportsItsSession) {
  GameThrive& first = client();
  first.handleLaunchArgs(std::nullopt, "app-1", {});
  // Stops 50 ms short of the delay to show that nothing is sent early; the next 100 ms end 50 ms
  // beyond it.
  wait(GameThrive::kRegisterDelayMs - 50);
  EXPECT_TRUE(requests().empty());
  wait(100);
  settle();
  ASSERT_EQ(requests().size(), 1U);
  EXPECT_EQ(requests()[0].path, "/api/v1/players");
  EXPECT_EQ(requests()[0].body["app_id"], "app-1");
  EXPECT_FALSE(requests()[0].body.contains("identifier"));
  EXPECT_EQ(requests()[0].body["device_type"], 0);
  EXPECT_EQ(first.settings().text("player_id"), "p 1");

  // The client holds pointers into the running app, so it is dropped before startGame sets up the
  // next one. The second run knows its player id from the stored settings.
  thrive.reset();
  startGame();
  GameThrive& later = client();
  later.handleLaunchArgs(std::nullopt, "app-1", {});
  wait(GameThrive::kRegisterDelayMs + 50);
  settle();
  ASSERT_EQ(requests().size(), 2U);
  // The id went percent-encoded; the host reads it back decoded.
  EXPECT_EQ(requests()[1].path, "/api/v1/players/p 1/on_session");
  EXPECT_TRUE(later.registered());
}

TEST_F(GameThriveTest, AnAnswerWithoutAnIdOrWithAnErrorStoresNothingAndCountsAsAFailure) {
  struct Case {
    int status;
    std::string answer;
  };
  // The first three answers succeed as HTTP but lack a text id: no field, no JSON, a number. The
  // last has a usable id under status 500, which shows that the status counts as well.
  for (const Case& c : {Case{200, "{}"}, Case{200, "not json"}, Case{200, R"({"id":5})"},
                        Case{500, R"({"id":"p 9"})"}}) {
    SCOPED_TRACE(c.answer);
    {
      const std::lock_guard lock(mutex);
      registrationStatus = c.status;
      registrationAnswer = c.answer;
    }
    thrive.reset();
    startGame();
    GameThrive& push = client();
    push.handleLaunchArgs(std::nullopt, "app-1", {});
    wait(GameThrive::kRegisterDelayMs + 50);
    settle();
    EXPECT_FALSE(push.registered());
    EXPECT_FALSE(push.settings().get("player_id"));
    // Not registered: the next trigger registers again.
    const std::size_t before = requests().size();
    push.notificationListener({.type = "remoteRegistration", .token = "tok"}, {});
    settle();
    // Counted from before, since the requests of the earlier cases stay in seen.
    EXPECT_EQ(requests().size(), before + 1);
  }
}

TEST_F(GameThriveTest, ATokenAfterARegistrationWithoutOneIsSentOnceAndNoMore) {
  GameThrive& push = client();
  push.handleLaunchArgs(std::nullopt, "app-1", {});
  wait(GameThrive::kRegisterDelayMs + 50);
  // Arrives while the first registration waits for its answer: held, then sent.
  push.notificationListener({.type = "remoteRegistration", .token = "tok"}, {});
  settle();
  // The first token has gone out by now, so another one adds no request and the total stays at
  // two.
  push.notificationListener({.type = "remoteRegistration", .token = "tok2"}, {});
  settle();
  const auto all = requests();
  ASSERT_EQ(all.size(), 2U);
  EXPECT_EQ(all[1].path, "/api/v1/players/p 1/on_session");
  // The held token travels as identifier in a session report under the id just received, not in a
  // second registration.
  EXPECT_EQ(all[1].body["identifier"], "tok");
}

TEST_F(GameThriveTest, AnOpenedNotificationIsReportedOnceAndPaysItsReward) {
  GameThrive& push = client();
  push.handleLaunchArgs(std::nullopt, "app-1", {});
  wait(GameThrive::kRegisterDelayMs + 50);
  settle();
  push.tagPlayer("level", "3");
  const int before = app->db->getReveals();
  std::vector<std::string> called;
  const platform::NotificationEvent event{.type = "remote",
                                          .alert = "Hints",
                                          .custom = {{"i", "n/1"}, {"a", {{"coins", "3"}}}},
                                          .startedApp = true};
  push.notificationListener(
      event, [&](const std::string& alert, const json&) { called.push_back(alert); });
  push.notificationListener(event, {});
  settle();
  wait(PushActions::kRewardDelayMs + 50);
  const auto all = requests();
  // The three are the registration, the tag and one opened report, although the event was
  // delivered twice. The registration is known to be first, so the searches below start at the
  // second entry.
  ASSERT_EQ(all.size(), 3U);
  // The tag and the opened report are in flight together: the server may take either first.
  const auto tag = std::find_if(all.begin() + 1, all.end(),
                                [](const Seen& seen) { return seen.body.contains("tags"); });
  ASSERT_NE(tag, all.end());
  EXPECT_EQ(tag->method, "PUT");
  EXPECT_EQ(tag->body["tags"], (json{{"level", "3"}}));
  const auto opened = std::find_if(all.begin() + 1, all.end(), [](const Seen& seen) {
    return seen.path == "/api/v1/notifications/n/1";
  });
  ASSERT_NE(opened, all.end());
  EXPECT_EQ(opened->body.value("opened", false), true);
  EXPECT_EQ(called, std::vector<std::string>{"Hints"});
  // Both deliveries pay: 2 times 3 coins make 6. Reporting happens once per notification id, the
  // reward does not.
  EXPECT_EQ(app->db->getReveals(), before + 6);
  EXPECT_EQ(push.settings().get("push_notification_id_n/1"), GameThriveValue{true});
}

TEST_F(GameThriveTest, TagsWaitForAPlayerIdAndLinksPassTheAllowList) {
  GameThrive& push = client();
  // handleLaunchArgs is not called in this test, so there is no player id and the tag causes no
  // request, even after settle has run its 20 steps of 50 ms.
  push.tagPlayer("level", "3");
  push.notificationListener({.type = "remote", .custom = {{"u", "javascript:alert(1)"}}}, {});
  push.notificationListener({.type = "remote", .custom = {{"u", "https://ok.example/"}}}, {});
  settle();
  EXPECT_TRUE(requests().empty());
  EXPECT_EQ(launcher->opened(), std::vector<std::string>{"https://ok.example/"});
}

TEST_F(GameThriveTest, ACorruptDatabaseIsSetAsideAndMadeAnew) {
  startGame();
  const auto db = documents() / "GameThrive.db";
  // The temporary stream is closed at the end of this statement, so the 4096 bytes, which are no
  // readable database, are in the file before client() opens it.
  std::ofstream(db) << std::string(4096, 'x');
  {
    GameThrive& push = client();
    EXPECT_FALSE(push.settings().get("player_id"));
    EXPECT_TRUE(std::filesystem::exists(documents() / "GameThrive.db.broken"));
  }
  // The client above lives on in thrive after the block; these two objects open the same path
  // beside it, and the second must read what the first wrote.
  GameThriveSettings settings(db);
  EXPECT_TRUE(settings.set("flag", "false"));
  // The quote and the SQL in the name must be kept as plain text. Reading flag back afterwards
  // also shows that the table still stands.
  EXPECT_TRUE(settings.set("name'); DROP TABLE GameThriveSettings; --", "x"));
  GameThriveSettings again(db);
  // Written as the text "false", the value comes back as a boolean.
  EXPECT_EQ(again.get("flag"), GameThriveValue{false});
  EXPECT_EQ(again.text("name'); DROP TABLE GameThriveSettings; --"), "x");
}

TEST_F(GameThriveTest, ARequestWithoutAnyAnswerIsTriedFiveTimesMoreThenFails) {
  startGame();
  JsonPoster poster(app->runtime);
  int done = 0;
  bool failed = false;
  poster.sendJson("http://127.0.0.1:" + std::to_string(test_support::closedLocalPort()) + "/x",
                  "POST", json::object(), [&](const platform::WebResponse& answer) {
                    ++done;
                    failed = answer.isError;
                  });
  // The pauses double: 500, 1000, 2000, 4000 and 8000 ms.
  for (int i = 0; i < 4; ++i) app->runtime.step(1000.0 * (1 << i));
  // The four steps add up to 1000 + 2000 + 4000 + 8000 = 15000 ms, while the pauses take 15500 ms,
  // so the last try cannot have been made yet.
  EXPECT_EQ(done, 0);
  for (int i = 0; i < 20 && done == 0; ++i) app->runtime.step(1000.0);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace glyphtale
