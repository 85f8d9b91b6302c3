#include "platform/services/social_desktop.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <string>
#include <thread>

#include "platform/native/url_opener.hpp"
#include "platform/net/form_encoding.hpp"
#include "social/social_fixture.hpp"
#include "social_host.hpp"

namespace glyphtale {
namespace {

using test_support::LocalHttpServer;
using test_support::SocialFixture;

// The game on the desktop client of a social host on 127.0.0.1, with a browser played by a
// thread of the test.
class SocialDesktopTest : public SocialFixture {
 protected:
  SocialDesktopTest() {
    // The base fixture has put its recording double here. client() relies on the app holding a
    // DesktopSocial instead.
    social = nullptr;
    host.urls = &urls;
    desktopSocial.redirectWaitMs = 20;
    desktopSocial.maxPictureBytes = 1024 * 1024;
  }
  ~SocialDesktopTest() override {
    // Destroying a joinable std::thread ends the process, so a test that leaves early through an
    // ASSERT, or does not join, is covered here.
    if (browser.joinable()) browser.join();
  }

  void startOn(LocalHttpServer& server) {
    // The order matters: the address is taken from the started server and must be in the settings
    // before the app starts.
    server.start();
    settings.socialNetworkHost = server.url("/social");
    startApp();
  }

  platform::DesktopSocial& client() { return dynamic_cast<platform::DesktopSocial&>(*app->social); }

  // Steps until `done` holds or a bound of steps has passed.
  bool stepUntil(const std::function<bool()>& done) {
    // At most 600 steps of 16 ms, 9600 ms of game time. `done` is asked before each step and once
    // more for the return value, so it must bear being called repeatedly.
    for (int i = 0; i < 600 && !done(); ++i) app->runtime.step(16);
    return done();
  }

  // The login page the game opened, and its state.
  std::string loginPage() const {
    return launcher->opened().empty() ? "" : launcher->opened().back();
  }
  std::string stateOf(const std::string& page) const {
    // Without a '?' find gives npos, and npos + 1 wraps to 0, so the whole text is then taken as
    // the query.
    return platform::queryValue(page.substr(page.find('?') + 1), "state");
  }
  int listenerPort(const std::string& page) const {
    const std::string redirect =
        platform::queryValue(page.substr(page.find('?') + 1), "redirect_uri");
    return std::stoi(redirect.substr(std::string("http://127.0.0.1:").size()));
  }

  // The browser: opens a page and follows its redirects, on a thread of its own.
  void browse(std::string url) {
    // Assigning to a thread that is still joinable ends the process, so a test that browses again
    // joins first. The address is moved into the lambda, which leaves the thread nothing of the
    // caller's to depend on.
    browser = std::thread([url = std::move(url)] {
      const std::size_t pathStart = url.find('/', std::string("http://").size());
      httplib::Client client(url.substr(0, pathStart));
      client.set_follow_location(true);
      client.set_read_timeout(5, 0);
      (void)client.Get(url.substr(pathStart).c_str());
    });
  }

  std::shared_ptr<platform::RecordingUrlLauncher> launcher =
      std::make_shared<platform::RecordingUrlLauncher>();
  // Declared after `launcher`, because members are initialised in that order and this one takes
  // it.
  platform::UrlOpener urls{launcher};
  std::thread browser;
};

TEST_F(SocialDesktopTest, LogInSeeFriendsPostAScoreAndInvite) {
  LocalHttpServer server;
  const auto hostState = devserver::addSocialHost(server.server(), GLYPHTALE_SAMPLE_SOCIAL);
  startOn(server);

  fb().login("e2e", keep());
  const std::string page = loginPage();
  ASSERT_TRUE(page.starts_with(server.url("/social/login?"))) << page;
  // The check above has shown that the address already has a query, so the approval is joined to
  // it with '&'.
  browse(page + "&approve=1");
  ASSERT_TRUE(stepUntil([&] { return !results.empty(); }));
  ASSERT_TRUE(results[0].success) << results[0].errorMessage;
  EXPECT_EQ(fb().userId(), "1001");

  results.clear();
  fb().postScore(42, keep());
  ASSERT_TRUE(stepUntil([&] { return !results.empty(); }));
  EXPECT_TRUE(results[0].success) << results[0].errorMessage;
  EXPECT_EQ(hostState->scores, std::vector<int>{42});

  results.clear();
  fb().getFriendScores({.listener = keep(), .downloadFriendPictures = true});
  ASSERT_TRUE(stepUntil([&] { return !results.empty(); }));
  ASSERT_TRUE(results[0].success) << results[0].errorMessage;
  const auto& data = results[0].record["data"];
  ASSERT_EQ(data.size(), 4u);
  EXPECT_EQ(data[0]["user"]["id"], "2002");
  EXPECT_EQ(data[1]["user"]["isTheCurrentUser"], true);
  const auto temp = app->runtime.files().root(platform::BaseFolder::Temporary);
  EXPECT_TRUE(std::filesystem::exists(temp / "2002.jpg"));
  EXPECT_TRUE(std::filesystem::exists(temp / "3003.jpg"));
  // This picture is absent although the result above is a success.
  EXPECT_FALSE(std::filesystem::exists(temp / "4004.jpg"));

  results.clear();
  fb().openFeedDialog("Play with me", "https://x.example/l", "e2e", keep());
  ASSERT_TRUE(stepUntil([&] { return client().openDialog() != nullptr; }));
  EXPECT_EQ(client().openDialog()->content().message, "Play with me");
  ASSERT_TRUE(client().openDialog()->press(2));
  ASSERT_TRUE(stepUntil([&] { return !results.empty(); }));
  EXPECT_TRUE(results[0].success) << results[0].errorMessage;
}

TEST_F(SocialDesktopTest, ARedirectWithAWrongStateOrABadTokenFailsTheLogin) {
  LocalHttpServer server;
  startOn(server);
  struct Case {
    const char* name;
    bool rightState;
    std::string token;
  };
  // Each case breaks one thing: the first sends a token with a foreign state, the others echo the
  // right state with a token that decodes to "a", a line feed and "b", or with an empty one.
  for (const Case& c : {Case{"wrong state", false, "good"},
                        Case{"control character", true, "a%0Ab"}, Case{"no token", true, ""}}) {
    SCOPED_TRACE(c.name);
    results.clear();
    fb().login("t", keep());
    const std::string page = loginPage();
    const std::string state = c.rightState ? stateOf(page) : "0123";
    browse("http://127.0.0.1:" + std::to_string(listenerPort(page)) + "/callback?state=" + state +
           "&access_token=" + c.token);
    ASSERT_TRUE(stepUntil([&] { return !results.empty(); }));
    // The next turn assigns to `browser` again, so the thread has to be joined by then.
    browser.join();
    EXPECT_TRUE(results[0].isError);
    EXPECT_FALSE(client().isLoginPending());
  }
}

TEST_F(SocialDesktopTest, ALoginWithoutARedirectEndsInTime) {
  LocalHttpServer server;
  startOn(server);
  fb().login("t", keep());
  // One step past the default limit, which applies because this fixture does not change
  // loginTimeoutMs.
  app->runtime.step(platform::DesktopSocialSettings{}.loginTimeoutMs + 1);
  app->runtime.step(16);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].isError);
}

TEST_F(SocialDesktopTest, HostileAnswersFailClearlyAndWriteNothingOutside) {
  LocalHttpServer server;
  auto& http = server.server();
  bool htmlProfile = false;
  http.Get("/social/graph/me", [&](const httplib::Request&, httplib::Response& response) {
    if (htmlProfile) {
      response.set_content("<html><body>Error</body></html>", "text/html");
    } else {
      response.set_content(R"({"id":"1001"})", "application/json");
    }
  });
  http.Get(R"(/social/graph/(\d+)/scores)", [](const httplib::Request&, httplib::Response& r) {
    // The first id would climb out of the folder if used as a file name; the second is harmless
    // but has a picture of 50 MiB, against the limit of 1 MiB set in the fixture.
    r.set_content(R"({"data":[{"user":{"id":"../x"},"score":1},{"user":{"id":"77"},"score":2}]})",
                  "application/json");
  });
  http.Get("/social/graph/me/friends", [](const httplib::Request&, httplib::Response& r) {
    std::string body = R"({"data":[)";
    // A million entries make a body of about 15.9 million bytes. It is well-formed JSON, so its
    // size is what sets it apart.
    for (int i = 0; i < 1'000'000; ++i)
      body += (i ? ",{\"id\":\"" : "{\"id\":\"") + std::to_string(i) + "\"}";
    r.set_content(body + "]}", "application/json");
  });
  http.Get(R"(/social/graph/(.*)/picture)", [](const httplib::Request&, httplib::Response& r) {
    r.set_content(std::string(50 * 1024 * 1024, 'p'), "image/png");
  });
  http.Get("/social/login", [](const httplib::Request& request, httplib::Response& r) {
    r.set_redirect(request.get_param_value("redirect_uri") +
                   "?state=" + request.get_param_value("state") + "&access_token=tok");
  });
  startOn(server);

  fb().login("t", keep());
  browse(loginPage());
  ASSERT_TRUE(stepUntil([&] { return !results.empty(); }));
  browser.join();
  ASSERT_TRUE(results[0].success);

  results.clear();
  fb().getFriendScores({.listener = keep(), .downloadFriendPictures = true});
  ASSERT_TRUE(stepUntil([&] { return !results.empty(); }));
  EXPECT_TRUE(results[0].success);
  const auto temp = app->runtime.files().root(platform::BaseFolder::Temporary);
  EXPECT_TRUE(std::filesystem::is_empty(temp));
  // Joined to the temporary folder, "../x" would name this entry in its parent.
  EXPECT_FALSE(std::filesystem::exists(temp.parent_path() / "x"));

  results.clear();
  fb().getFriends({.listener = keep(), .downloadFriendPictures = true});
  ASSERT_TRUE(stepUntil([&] { return !results.empty(); }));
  EXPECT_TRUE(results[0].isError);

  results.clear();
  htmlProfile = true;
  // The first login succeeded, so it is ended before the profile is asked for again, this time
  // answered with HTML.
  fb().logOut("t", true);
  fb().login("t", keep());
  browse(loginPage());
  ASSERT_TRUE(stepUntil([&] { return !results.empty(); }));
  browser.join();
  EXPECT_TRUE(results[0].isError);
  EXPECT_FALSE(fb().logged().value_or(false));
}

}  // namespace
}  // namespace glyphtale
