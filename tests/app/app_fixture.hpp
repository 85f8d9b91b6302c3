#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "platform/audio/recording_audio_device.hpp"
#include "platform/services/analytics_recorder.hpp"
#include "support/local_http_server.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale::test_support {

// Starts Apps over a fresh folder, headless on the manual clock, with analytics and sounds
// recorded and the console captured. A restart keeps the folder, as a device keeps its documents.
class AppFixture : public ::testing::Test {
 protected:
  // Remote documents go to a port where nobody listens unless a test says otherwise.
  AppFixture() {
    settings.contentHost = "http://127.0.0.1:" + std::to_string(closedLocalPort());
    settings.socialNetworkHost = settings.contentHost;
  }

  App& start(BuildKind build = BuildKind::Release, DeviceProfile device = {}) {
    app.reset();
    sessionAnalytics = std::make_shared<platform::RecordingSessionAnalytics>();
    gameAnalytics = std::make_shared<platform::RecordingGameAnalytics>();
    console.clear();
    AppConfig config{
        .build = build,
        .device = std::move(device),
        .runtime = {.epochSeconds = 1'700'000'000.0,
                    .folders = {.resource = folder.path() / "resources",
                                .documents = folder.path() / "documents",
                                .temporary = folder.path() / "tmp"}},
        .host = host,
        .settings = settings,
        .environment = [this](std::string_view name) -> std::optional<std::string> {
          const auto found = environment.find(std::string(name));
          if (found == environment.end()) return std::nullopt;
          return found->second;
        },
        .console = [this](std::string_view line) { console.emplace_back(line); },
        .sessionAnalytics = sessionAnalytics,
        .gameAnalytics = gameAnalytics,
        .ads = ads,
        .social = social,
        .desktopSocial = desktopSocial,
        .sheets = sheets,
        .localNotifications = localNotifications,
        .push = push,
        .launchNotification = launchNotification,
        .audioDevice =
            [this](const platform::Clock& clock) {
              sounds = std::make_shared<platform::RecordingAudioDevice>(clock);
              return sounds;
            },
        .adjustOptions = adjustOptions,
    };
    app = std::make_unique<App>(std::move(config));
    return *app;
  }

  std::filesystem::path documents() const { return folder.path() / "documents"; }

  bool printed(std::string_view line) const {
    return std::find(console.begin(), console.end(), line) != console.end();
  }

  int countOf(const std::vector<std::string>& lines, std::string_view line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

  TempFolder folder;
  // What the App takes from outside instead of its own (no runtime: it keeps its own).
  AppHost host;
  BuildSettings settings;
  // Unset: the desktop house ads.
  std::shared_ptr<platform::AdsService> ads;
  // Unset: the desktop social client with these settings, and the desktop compose sheets.
  std::shared_ptr<platform::SocialService> social;
  platform::DesktopSocialSettings desktopSocial;
  std::shared_ptr<platform::ComposeSheets> sheets;
  // Unset: the desktop local notifications (and no push plugin).
  std::shared_ptr<platform::LocalNotifications> localNotifications;
  std::shared_ptr<platform::PushService> push;
  std::optional<std::string> launchNotification;
  std::map<std::string, std::string> environment;
  // Changes the filled settings before the modules read them.
  std::function<void(Options&)> adjustOptions;
  std::vector<std::string> console;
  std::shared_ptr<platform::RecordingSessionAnalytics> sessionAnalytics;
  std::shared_ptr<platform::RecordingGameAnalytics> gameAnalytics;
  std::shared_ptr<platform::RecordingAudioDevice> sounds;
  std::unique_ptr<App> app;
};

}  // namespace glyphtale::test_support
