#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/bonus_coins.hpp"
#include "foundation/save_store.hpp"
#include "game/game_fixture.hpp"
#include "promotion/hints_menu.hpp"
#include "support/local_http_server.hpp"
#include "support/module_doubles.hpp"

namespace glyphtale::test_support {

// The game at its main menu with the social network and the video as doubles, and a local
// content server whose bonus-actions document the test may set before starting.
class HintsFixture : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_GE(server.port(), 0);
    server.server().Get(R"(/([^/]+))", [this](const httplib::Request&, httplib::Response& out) {
      out.set_content(document, "text/plain");
    });
    server.start();
    settings.contentHost = server.url("");
  }
  void TearDown() override { app.reset(); }

  // A first start at the main menu with the document in force (when one is set) and fresh
  // doubles in.
  App& startHints(BuildKind build = BuildKind::Release) {
    app.reset();
    std::filesystem::remove_all(documents());
    social = std::make_shared<SocialCalls>();
    video = std::make_shared<RecordedVideo>();
    startAtMainMenu(build);
    if (!document.empty()) {
      wait(BonusCoins::kStartDelayMs);
      EXPECT_TRUE(app->runtime.web().pollUntilIdle(5000));
      wait(kFrameMs);
    }
    app->calls.social = social;
    app->calls.video = video;
    return *app;
  }

  FreeHints& hints() { return app->hintsMenu->freeHints(); }
  std::shared_ptr<HintsMenu> menu() const { return app->game->screens().find<HintsMenu>(); }
  std::shared_ptr<BonusRow> row(const std::string& action) const {
    const auto open = menu();
    if (!open) return nullptr;
    for (const auto& candidate : open->rows) {
      if (candidate->action == action) return candidate;
    }
    return nullptr;
  }
  // Opens the menu as the top bar's shop button does and lets its fade end.
  std::shared_ptr<HintsMenu> openMenu(const std::string& source = "menubar") {
    app->calls.hintShop->showCoinsAlert(source);
    wait(300);
    return menu();
  }
  int usage(std::string_view name) const {
    return static_cast<int>(
        std::count(sessionAnalytics->events.begin(), sessionAnalytics->events.end(), name));
  }
  bool done(const std::string& action) const { return app->db->isUnlocked("bonus_" + action); }

  std::string document;
  std::shared_ptr<SocialCalls> social = std::make_shared<SocialCalls>();
  std::shared_ptr<RecordedVideo> video = std::make_shared<RecordedVideo>();
  // Last, so that its thread stops before what its handler reads goes.
  LocalHttpServer server;
};

}  // namespace glyphtale::test_support
