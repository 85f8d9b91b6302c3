#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/game_fixture.hpp"
#include "platform/backend/sdl/image_cache.hpp"
#include "platform/files/file_io.hpp"
#include "support/served_files.hpp"

namespace glyphtale::test_support {

// The whole game against a local content server that serves what the test puts there, by path,
// with the debug events of a category read back.
class AppListFixture : public GameFixture {
 protected:
  static constexpr int kPatienceMs = 5000;

  void SetUp() override {
    ASSERT_TRUE(files.started());
    settings.contentHost = files.root();
  }
  void TearDown() override { app.reset(); }

  void serve(const std::string& name, std::string body) { files.serve(name, std::move(body)); }
  int hits(const std::string& name) { return files.hits(name); }
  std::string address(std::string_view name) const { return files.address(name); }
  // A real icon from the build's resources.
  static std::string iconBytes() {
    return platform::readWholeFile(std::filesystem::path(GLYPHTALE_RESOURCE_DIR) /
                                   "t_moreapps/empty.png")
        .value_or("");
  }
  // Pictures load only when they decode, as in the window.
  void decodePictures() {
    app->runtime.setImageProbe(std::make_shared<platform::SdlImageProbe>(app->runtime.files()));
  }
  void finishRequests() { ASSERT_TRUE(app->runtime.web().pollUntilIdle(kPatienceMs)); }
  // Lets requests finish and the game take the answers.
  void settle() {
    finishRequests();
    wait(kFrameMs);
  }

  // The events of the category since the last call in this run; a restart starts afresh.
  std::vector<std::string> takeEvents(std::string_view category) {
    if (seenRun_ != sessionAnalytics.get()) seen_ = 0;
    seenRun_ = sessionAnalytics.get();
    std::vector<std::string> found;
    const std::string prefix = std::string(category) + "_";
    for (std::size_t i = seen_; i < sessionAnalytics->events.size(); ++i) {
      const std::string& name = sessionAnalytics->events[i];
      if (name.starts_with(prefix)) found.push_back(name.substr(prefix.size()));
    }
    seen_ = sessionAnalytics->events.size();
    return found;
  }
  bool hasDocument(std::string_view name) const {
    return std::filesystem::exists(documents() / name);
  }

 private:
  std::size_t seen_ = 0;
  const void* seenRun_ = nullptr;

 protected:
  ServedFiles files{"text/plain"};
};

}  // namespace glyphtale::test_support
