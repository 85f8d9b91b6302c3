#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "ads/bonus_coins.hpp"
#include "app/app_fixture.hpp"
#include "foundation/save_store.hpp"
#include "platform/files/file_io.hpp"
#include "support/local_http_server.hpp"

namespace glyphtale::test_support {

// An App whose content server is a local one that answers what the test says, with the debug
// events of the remote documents read back per category.
class RemoteFixture : public AppFixture {
 protected:
  static constexpr double kNow = 1'700'000'000.0;

  void SetUp() override {
    ASSERT_GE(server.port(), 0);
    server.server().Get(R"(/([^/]+))",
                        [this](const httplib::Request& request, httplib::Response& response) {
                          const std::lock_guard lock(mutex_);
                          ++hits;
                          paths_.push_back(request.matches[1]);
                          cacheControl_ = request.get_header_value("Cache-control");
                          response.status = status_;
                          response.set_content(body_, "text/plain");
                        });
    server.start();
    settings.contentHost = server.url("");
  }

  // The App's keep-alive connections close before the server waits for them.
  void TearDown() override { app.reset(); }

  // What the server answers from now on.
  void answer(std::string body, int status = 200) {
    const std::lock_guard lock(mutex_);
    body_ = std::move(body);
    status_ = status;
  }
  // From now on requests find nobody listening.
  void goOffline() {
    settings.contentHost = "http://127.0.0.1:" + std::to_string(closedLocalPort());
  }

  std::vector<std::string> paths() {
    const std::lock_guard lock(mutex_);
    return paths_;
  }
  // Requests for one file; other documents' checks (such as the more-apps list at every return)
  // go to the same server.
  int hitsOf(std::string_view file) {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(paths_.begin(), paths_.end(), file));
  }
  std::string cacheControl() {
    const std::lock_guard lock(mutex_);
    return cacheControl_;
  }

  // Runs the bonus-actions check and lets its request finish, without moving the clock.
  void checkBonus() {
    app->bonusCoins->checkOnlineBonusCoins();
    ASSERT_TRUE(app->runtime.web().pollUntilIdle(kPatienceMs));
  }
  // Lets the check of the start-up run (half a second in) and its request finish.
  void runStartCheck() {
    app->runtime.step(BonusCoins::kStartDelayMs);
    finishRequests();
  }
  void finishRequests() { ASSERT_TRUE(app->runtime.web().pollUntilIdle(kPatienceMs)); }

  // The events of one debug category sent since the last call, without the category.
  std::vector<std::string> takeEvents(std::string_view category = "xcnsdebug") {
    std::vector<std::string> found;
    const std::string prefix = std::string(category) + "_";
    for (std::size_t i = seenEvents_; i < sessionAnalytics->events.size(); ++i) {
      const std::string& name = sessionAnalytics->events[i];
      if (name.starts_with(prefix)) found.push_back(name.substr(prefix.size()));
    }
    seenEvents_ = sessionAnalytics->events.size();
    return found;
  }

  // The simulator by default: its start-up checks the bonus actions alone, not the promotions.
  App& startApp(BuildKind build = BuildKind::Release,
                DeviceProfile device = {.environment = "simulator"}) {
    seenEvents_ = 0;
    return start(build, std::move(device));
  }

  void writeDocument(std::string_view name, std::string_view text) {
    ASSERT_TRUE(platform::writeFileAtomically(documents() / name, text));
  }
  std::optional<std::string> readDocument(std::string_view name) const {
    return platform::readWholeFile(documents() / name);
  }

  const nlohmann::json& live() const { return app->bonusCoins->bonusCoinsOnline(); }

  static constexpr int kPatienceMs = 5000;
  std::atomic<int> hits = 0;

 private:
  std::mutex mutex_;
  std::string body_;
  int status_ = 200;
  std::vector<std::string> paths_;
  std::string cacheControl_;
  std::size_t seenEvents_ = 0;

 protected:
  // Last, so that its threads stop before what its handler touches goes.
  LocalHttpServer server;
};

}  // namespace glyphtale::test_support
