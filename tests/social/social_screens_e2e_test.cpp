/*
 * Plays one session through the running game on an engine runtime, against a local social host and
 * with a browser thread that approves the login. Taps and direct calls drive the game, wait() and
 * stepUntil() let it advance, and the outcome is read from the screen stack, the save data and
 * what the host recorded. SetUp must put the engine and the host address in place before
 * startAtMainMenu. The steps build on each other: the score and the friends list need the login,
 * and the last message uses a picture from the temporary folder.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "foundation/save_store.hpp"
#include "game/game_fixture.hpp"
#include "game/menus/main_menu.hpp"
#include "game/top_bar/top_bar.hpp"
#include "platform/backend/engine.hpp"
#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/services/compose_desktop.hpp"
#include "platform/text/font_table.hpp"
#include "social/compose_panel.hpp"
#include "social/connect_splash.hpp"
#include "social/friends_list.hpp"
#include "social_host.hpp"
#include "support/kept_screens.hpp"
#include "support/local_http_server.hpp"

// A player logs in from the main menu against the development social host, sees the friends'
// scores with their pictures and opens the tweet panel. With GLYPHTALE_KEEP_SCREENS set, the
// screenshots are kept there.
namespace glyphtale {
namespace {

class SocialScreensEndToEnd : public test_support::GameFixture {
 protected:
  SocialScreensEndToEnd() { desktopSocial.redirectWaitMs = 20; }
  ~SocialScreensEndToEnd() override {
    // A failed ASSERT can leave the test before its own join, and a joinable thread must not be
    // destroyed.
    if (browser.joinable()) browser.join();
  }

  void SetUp() override {
    // The engine's runtime, so that texts are measured with the fonts the screenshots draw.
    platform::EngineSettings engineSettings;
    engineSettings.folders = {.resource = GLYPHTALE_RESOURCE_DIR,
                              .documents = folder.path() / "documents",
                              .temporary = folder.path() / "tmp"};
    engineSettings.epochSeconds = 1'700'000'000.0;
    engine =
        std::make_unique<platform::Engine>(engineSettings, platform::EngineParts{.fonts = fonts});
    // Plain pointers into `engine`, which therefore has to outlive the app that uses them.
    host.runtime = &engine->runtime();
    host.audio = &engine->audio();
    hostState = devserver::addSocialHost(server.server(), GLYPHTALE_SAMPLE_SOCIAL);
    server.start();
    settings.socialNetworkHost = server.url("/social");
  }

  bool stepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) wait(kFrameMs);
    return done();
  }
  // The browser approves the login page the game opened, on a thread of its own.
  void approveLogin() {
    // An ASSERT in a helper returns from the helper alone. The test goes on after it, and the
    // failure is still recorded.
    ASSERT_FALSE(launcher->opened().empty());
    const std::string url = launcher->opened().back() + "&approve=1";
    ASSERT_TRUE(url.starts_with(server.url("/social/login?"))) << url;
    browser = std::thread([url] {
      const std::size_t pathStart = url.find('/', std::string("http://").size());
      httplib::Client client(url.substr(0, pathStart));
      client.set_follow_location(true);
      client.set_read_timeout(5, 0);
      (void)client.Get(url.substr(pathStart).c_str());
    });
  }
  void keep(const std::string& name) {
    const std::filesystem::path shot = folder.path() / (name + ".png");
    ASSERT_TRUE(
        test_support::drawScreenshot(*app->runtime.root(), app->runtime.files(), fonts, shot));
    test_support::keepScreenshot(shot);
  }

  // The app goes before the engine whose runtime and audio it was given. Left to the base
  // fixture's destructor it would go later, since this class's members, `engine` among them, are
  // destroyed first.
  void TearDown() override { app.reset(); }

  // Declared before `fonts` and `engine`, so it is opened before both are made and released after
  // both are gone.
  std::unique_ptr<platform::SdlLibrary> library = platform::SdlLibrary::open(0);
  std::shared_ptr<platform::FontCatalog> fonts = std::make_shared<platform::FontCatalog>(
      platform::FontTable::load(std::filesystem::path(GLYPHTALE_RESOURCE_DIR) /
                                platform::FontTable::kFileName)
          .resolver());
  std::unique_ptr<platform::Engine> engine;
  test_support::LocalHttpServer server;
  std::shared_ptr<devserver::SocialHostState> hostState;
  std::thread browser;
};

TEST_F(SocialScreensEndToEnd, LogInFromTheMainMenuSeeFriendsAndTweet) {
  App& app = startAtMainMenu();
  // Read before the login, so that the reward can be checked as a difference: the splash's own
  // login button pays 2.
  const int reveals = app.db->getReveals();
  tapObject(*mg().main->socialButton);
  wait(1600);
  const auto splash = game().screens().find<ConnectSplash>();
  ASSERT_NE(splash, nullptr);
  keep("social-connect-splash");

  tapObject(*splash->loginButton);
  approveLogin();
  // The splash leaves the screen stack once the login has gone through, which makes its absence
  // the sign to wait for.
  ASSERT_TRUE(stepUntil([&] { return game().screens().find<ConnectSplash>() == nullptr; }));
  browser.join();
  EXPECT_EQ(app.db->getReveals(), reveals + 2);
  // The reward toast and the login's status line go first.
  wait(5000);
  // What a win posts.
  app.calls.social->postScore(12);
  ASSERT_TRUE(stepUntil([&] { return !hostState->scores.empty(); }));

  tapObject(*mg().main->socialButton);
  ASSERT_TRUE(stepUntil([&] { return game().screens().find<FriendsList>() != nullptr; }));
  wait(400);
  const auto list = game().screens().find<FriendsList>();
  ASSERT_EQ(list->rows.size(), 4u);
  keep("social-friends");
  tapObject(*mg().bar->cb);
  wait(300);

  bool tweeted = false;
  app.calls.social->postToTwitter("Solved another one!", [&](bool sent) { tweeted = sent; });
  wait(1200);
  auto& sheets = dynamic_cast<platform::DesktopComposeSheets&>(*app.sheets);
  ASSERT_NE(sheets.openPanel(), nullptr);
  keep("social-tweet-panel");
  ASSERT_TRUE(sheets.openPanel()->press(2));
  wait(100);
  EXPECT_TRUE(tweeted);

  // A message through the compose panel, with a friend's picture, edited before it goes.
  std::optional<std::string> picture;
  // Directory order is unspecified and the last match wins, so this may be any of the pictures.
  // The bare file name is enough, because the message names the folder through `source`.
  for (const auto& entry : std::filesystem::directory_iterator(
           app.runtime.files().root(platform::BaseFolder::Temporary))) {
    if (entry.path().extension() == ".jpg") picture = entry.path().filename().string();
  }
  ASSERT_TRUE(picture);
  app.calls.social->postMessage({.showUI = true,
                                 .message = "Solved it",
                                 .picture = picture,
                                 .source = platform::BaseFolder::Temporary,
                                 .id = "e2e"});
  // The panel's slide plus one frame, so that the entrance is over before text is typed.
  wait(ComposePanel::kSlideMs + kFrameMs);
  const auto composer = game().screens().find<ComposePanel>();
  ASSERT_NE(composer, nullptr);
  // Typed text waits in the runtime's queue, so a frame has to pass before the panel shows it.
  app.runtime.queueTextInput({.text = " on the desktop \U0001F389"});
  wait(kFrameMs);
  keep("social-compose-panel");
  tapObject(*composer->postButton);
  ASSERT_TRUE(stepUntil([&] {
    // The server handles requests on other threads, so `posts` is read under the host's lock.
    const std::lock_guard lock(hostState->mutex);
    // The prefix is checked too, so an earlier post of another kind does not end the wait.
    return !hostState->posts.empty() && hostState->posts.back().starts_with("photos ");
  }));
  // The prepared message "Solved it" followed by the typed text, which shows that typing adds to
  // the message and does not replace it.
  EXPECT_EQ(hostState->posts.back(), "photos Solved it on the desktop \U0001F389");
}

}  // namespace
}  // namespace glyphtale
