#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "platform/audio/recording_audio_device.hpp"
#include "platform/services/analytics_recorder.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale::test_support {

// A started App, headless on the manual clock over a fresh folder, with its sounds recorded,
// and a finger to touch it with.
class UiFixture : public ::testing::Test {
 protected:
  static DeviceProfile ipad() { return {.contentScaleX = 1.0 / 2.4}; }

  App& start(DeviceProfile device = {}, BuildKind build = BuildKind::Release) {
    app.reset();
    session = std::make_shared<platform::RecordingSessionAnalytics>();
    AppConfig config{
        .build = build,
        .device = std::move(device),
        .runtime = {.epochSeconds = 1'700'000'000.0,
                    .folders = {.resource = folder.path() / "resources",
                                .documents = folder.path() / "documents",
                                .temporary = folder.path() / "tmp"}},
        .environment = [](std::string_view) { return std::nullopt; },
        .console = [this](std::string_view line) { console.emplace_back(line); },
        .sessionAnalytics = session,
        .gameAnalytics = std::make_shared<platform::RecordingGameAnalytics>(),
        .audioDevice =
            [this](const platform::Clock& clock) {
              sounds = std::make_shared<platform::RecordingAudioDevice>(clock);
              return sounds;
            },
    };
    app = std::make_unique<App>(std::move(config));
    return *app;
  }

  // A resource file with some bytes, so that it loads.
  void addResource(const std::string& name) {
    const auto path = folder.path() / "resources" / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "data";
  }
  void addSounds(const std::vector<std::string>& names) {
    for (const auto& name : names) addResource("sound/" + name + ".mp3");
  }

  std::vector<std::string> played() const {
    std::vector<std::string> files;
    for (const auto& play : sounds->plays()) files.push_back(play.file);
    return files;
  }

  void step(double ms = 16.0) { app->runtime.step(ms); }
  // One phase of touch 1, delivered by a step.
  void touch(platform::TouchPhase phase, double x, double y) {
    app->runtime.queueTouch({.phase = phase, .x = x, .y = y, .id = 1});
    step();
  }
  void tap(double x, double y) {
    touch(platform::TouchPhase::Began, x, y);
    touch(platform::TouchPhase::Ended, x, y);
  }

  TempFolder folder;
  std::vector<std::string> console;
  std::shared_ptr<platform::RecordingSessionAnalytics> session;
  std::shared_ptr<platform::RecordingAudioDevice> sounds;
  std::unique_ptr<App> app;
};

}  // namespace glyphtale::test_support
