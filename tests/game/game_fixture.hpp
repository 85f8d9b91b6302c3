#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/app.hpp"
#include "app/app_fixture.hpp"
#include "game/script/game_script.hpp"
#include "platform/audio/recording_audio_device.hpp"
#include "platform/backend/headless/script_driver.hpp"
#include "platform/native/url_opener.hpp"
#include "platform/services/ads_recorder.hpp"

namespace glyphtale::test_support {

// Starts the whole game over a fresh folder on the manual clock, with the build's resources,
// links and ads recorded, and a phone of the tall kind unless a test says otherwise.
class GameFixture : public AppFixture {
 protected:
  static constexpr double kFrameMs = 1000.0 / 60.0;

  GameFixture() {
    std::filesystem::create_directory_symlink(GLYPHTALE_RESOURCE_DIR, folder.path() / "resources");
    host.deviceState = &deviceState;
    host.urls = &urls;
    ads = recordedAds;
  }

  static DeviceProfile tallPhone() { return {.platformName = "iPhone OS", .model = "iPhone"}; }
  static DeviceProfile shortPhone() {
    return {.platformName = "iPhone OS", .model = "iPhone", .pixelHeight = 960.0};
  }

  App& startGame(BuildKind build = BuildKind::Release, DeviceProfile device = tallPhone()) {
    App& started = start(build, std::move(device));
    glyphtale::startGame(started);
    return started;
  }
  // Starts and waits until the launch picture has gone.
  App& startAtMainMenu(BuildKind build = BuildKind::Release, DeviceProfile device = tallPhone()) {
    App& started = startGame(build, std::move(device));
    wait(GameScript::kLaunchFadeDelayMs + GameScript::kLaunchFadeMs + kFrameMs);
    return started;
  }

  // Game time in frames, the last one shorter.
  void wait(double ms) {
    while (ms > 0) {
      const double step = std::min(ms, kFrameMs);
      app->runtime.step(step);
      ms -= step;
    }
  }
  void tap(double x, double y) {
    app->runtime.queueTouch({.phase = platform::TouchPhase::Began, .x = x, .y = y});
    wait(kFrameMs);
    app->runtime.queueTouch({.phase = platform::TouchPhase::Ended, .x = x, .y = y});
    wait(kFrameMs);
  }
  void tapObject(const platform::DisplayObject& object) {
    const platform::Bounds box = object.contentBounds();
    tap((box.xMin + box.xMax) / 2.0, (box.yMin + box.yMax) / 2.0);
  }
  // Taps the middle of the frontmost text that shows exactly this; false when none does.
  bool tapText(std::string_view text) {
    const auto shown = platform::findShownText(*app->runtime.root(), text);
    if (shown == nullptr) return false;
    tapObject(*shown);
    return true;
  }
  bool shows(std::string_view text) const {
    return platform::findShownText(*app->runtime.root(), text) != nullptr;
  }
  // How often a sound ("pop_effect") was played.
  int playsOf(std::string_view name) const {
    const std::string file = "sound/" + std::string(name) + ".mp3";
    int count = 0;
    for (const auto& play : sounds->plays()) count += play.file == file ? 1 : 0;
    return count;
  }
  int designEvents(std::string_view id) const {
    int count = 0;
    for (const auto& event : gameAnalytics->events) count += event.id == id ? 1 : 0;
    return count;
  }
  GameScript& game() { return *app->game; }
  MainGroup& mg() { return *app->game->mg; }

  platform::DeviceState deviceState;
  std::shared_ptr<platform::RecordingUrlLauncher> launcher =
      std::make_shared<platform::RecordingUrlLauncher>();
  platform::UrlOpener urls{launcher};
  std::shared_ptr<platform::RecordingAds> recordedAds = std::make_shared<platform::RecordingAds>();
};

}  // namespace glyphtale::test_support
