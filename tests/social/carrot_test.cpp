#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_fixture.hpp"
#include "carrot_host.hpp"
#include "platform/services/social_recorder.hpp"
#include "social/carrot_test_module.hpp"
#include "social_host.hpp"
#include "support/local_http_server.hpp"

// The social-achievement test module against the development server's stand-in, on the social
// network's double for the login.
namespace glyphtale {
namespace {

constexpr const char* kToken = "dev-login-token-7f3a";

class CarrotTest : public test_support::AppFixture {
 protected:
  // The order matters: the Carrot host takes the social state to check tokens, both hosts are
  // added before the server starts, and the settings take the running server's URL before a test
  // starts the App.
  CarrotTest() {
    social = recorder;
    socialState = devserver::addSocialHost(server.server(), GLYPHTALE_SAMPLE_SOCIAL);
    socialState->tokens.insert(kToken);
    carrotState = devserver::addCarrotHost(server.server(), socialState);
    server.start();
    settings.carrotHost = server.url("/carrot");
    settings.carrotID = "carrot-app";
  }

  // The App's open connections go first, so that the server stops at once.
  void TearDown() override { app.reset(); }

  // Gives up after 300 steps of 16 ms, 4.8 s of App time, so a missing answer fails the test
  // instead of hanging it. The condition is asked once more at the end, so the last step counts
  // too.
  bool stepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 300 && !done(); ++i) app->runtime.step(16);
    return done();
  }
  // Returns a copy made under the host's lock, so a test can compare it while the server goes on
  // handling requests.
  std::vector<std::string> actions() {
    const std::lock_guard lock(carrotState->mutex);
    return carrotState->actions;
  }
  std::size_t sessions() {
    const std::lock_guard lock(carrotState->mutex);
    return carrotState->sessions.size();
  }
  // Serves both ways: to find the module's report lines, and to show that a login token was not
  // printed.
  bool anyLineHolds(const std::string& text) const {
    return std::any_of(console.begin(), console.end(),
                       [&](const std::string& line) { return line.find(text) != line.npos; });
  }

  std::shared_ptr<platform::RecordingSocial> recorder =
      std::make_shared<platform::RecordingSocial>();
  test_support::LocalHttpServer server;
  std::shared_ptr<devserver::SocialHostState> socialState;
  std::shared_ptr<devserver::CarrotHostState> carrotState;
};

TEST_F(CarrotTest, NotLoadedAtStartButOnceWhenAsked) {
  App& app = start();
  const auto& loaded = app.loadedModules();
  EXPECT_EQ(std::find(loaded.begin(), loaded.end(), "t_carrot"), loaded.end());
  EXPECT_TRUE(recorder->logins.empty());
  EXPECT_FALSE(loadModule(app, "t_nothing"));
  EXPECT_TRUE(loadModule(app, "t_carrot"));
  // A module that is loaded already answers false like an unknown one, and starts no second login.
  EXPECT_FALSE(loadModule(app, "t_carrot"));
  ASSERT_EQ(recorder->logins.size(), 1u);
  EXPECT_EQ(recorder->logins[0].appId, app.options.fbAppId);
  EXPECT_EQ(recorder->logins[0].permissions, std::vector<std::string>{"publish_actions"});
}

TEST_F(CarrotTest, TheLoginTokenValidatesThePlayerAndTheActionFollowsAtTwoSeconds) {
  App& app = start();
  ASSERT_TRUE(loadModule(app, "t_carrot"));
  recorder->answerLogin(kToken);
  // A second session answer validates again; the action is posted once.
  recorder->answerLogin(kToken);
  ASSERT_TRUE(stepUntil([&] { return app.carrotTest->carrot().isValidated(); }));
  // The player is validated, but the delay has not run out, so nothing may be posted yet.
  EXPECT_TRUE(actions().empty());
  while (app.runtime.nowMs() < CarrotTestModule::kActionDelayMs) app.runtime.step(16);
  // The post still has to travel to the server, so it can show up some steps after the delay.
  ASSERT_TRUE(stepUntil([&] { return !actions().empty(); }));
  // The host records the app id, the action and the object, parted by spaces.
  EXPECT_EQ(actions(), std::vector<std::string>{"carrot-app solve emoji_1"});
  ASSERT_TRUE(stepUntil([&] { return anyLineHolds("solve emoji_1 posted"); }));
  EXPECT_TRUE(anyLineHolds("t_carrot: the player is validated"));
  EXPECT_FALSE(anyLineHolds(kToken));
}

TEST_F(CarrotTest, WithoutAnAppIdOrAKnownTokenNoActionIsPosted) {
  struct Case {
    const char* name;
    std::optional<std::string> carrotID;
    std::string token;
    const char* line;
  };
  for (const Case& c : {
           Case{"no app id", std::nullopt, kToken, "t_carrot: no Carrot app id or host"},
           Case{"unknown token", "carrot-app", "not-a-token",
                "t_carrot: the validation was refused"},
       }) {
    // Must be set before start(), since each case runs an App of its own with these settings.
    settings.carrotID = c.carrotID;
    App& app = start();
    ASSERT_TRUE(loadModule(app, "t_carrot"));
    recorder->answerLogin(c.token);
    // Runs 500 ms past the delay, so the moment for posting has surely come and gone before the
    // checks.
    const double end = app.runtime.nowMs() + CarrotTestModule::kActionDelayMs + 500.0;
    while (app.runtime.nowMs() < end) app.runtime.step(16);
    ASSERT_TRUE(stepUntil([&] { return anyLineHolds("solve emoji_1 was not posted"); })) << c.name;
    EXPECT_TRUE(anyLineHolds(c.line)) << c.name;
    // Neither case gets as far as a session: one has no app id, the other a token that the host
    // refuses.
    EXPECT_EQ(sessions(), 0u) << c.name;
    EXPECT_TRUE(actions().empty()) << c.name;
    EXPECT_FALSE(anyLineHolds(c.token)) << c.name;
  }
}

TEST(CarrotHost, RefusesUnknownTokensSessionsAndNames) {
  test_support::LocalHttpServer server;
  const auto social = devserver::addSocialHost(server.server(), GLYPHTALE_SAMPLE_SOCIAL);
  social->tokens.insert(kToken);
  const auto state = devserver::addCarrotHost(server.server(), social);
  server.start();
  httplib::Client client(server.url(""));
  const auto post = [&](const char* path, const httplib::Params& fields) {
    const auto answer = client.Post(path, fields);
    // Without any answer the status is 0, which matches none of the expected ones, so a lost
    // connection fails the test.
    return answer ? answer->status : 0;
  };
  const httplib::Params player{{"app_id", "a"}, {"fb_app_id", "f"}, {"access_token", kToken}};
  ASSERT_EQ(post("/carrot/users", player), 201);
  // The host makes up the session name, so the later cases have to read it from the state.
  const std::string session = state->sessions.begin()->first;

  struct Case {
    const char* path;
    httplib::Params fields;
    int status;
  };
  // A missing field or a malformed name gives 400, an unknown token or session 401. The valid
  // action comes last, to show that the refusals before it did not spoil the session.
  for (const Case& c : {
           Case{"/carrot/users", {{"fb_app_id", "f"}, {"access_token", kToken}}, 400},
           Case{"/carrot/users", {{"app_id", "a"}, {"fb_app_id", "f"}, {"access_token", "x"}}, 401},
           Case{"/carrot/actions",
                {{"session", "carrot-99"}, {"action", "solve"}, {"object", "o"}},
                401},
           Case{
               "/carrot/actions", {{"session", session}, {"action", "../x"}, {"object", "o"}}, 400},
           Case{
               "/carrot/actions", {{"session", session}, {"action", "solve"}, {"object", ""}}, 400},
           Case{"/carrot/actions",
                {{"session", session}, {"action", "solve"}, {"object", "e_1"}},
                201},
       }) {
    EXPECT_EQ(post(c.path, c.fields), c.status) << c.path;
  }
  // Of all the posts to /carrot/actions only the valid one is kept; its "a" is the app id the
  // session was opened with.
  EXPECT_EQ(state->actions, std::vector<std::string>{"a solve e_1"});
}

}  // namespace
}  // namespace glyphtale
