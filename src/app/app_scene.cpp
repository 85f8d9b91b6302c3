#include "app/app_scene.hpp"

#include <string_view>
#include <utility>

#include "app/app.hpp"
#include "devtools/dev_tools.hpp"
#include "game/script/game_script.hpp"

namespace glyphtale {
namespace {

// Where the remote documents come from: the build's content server, or the one this variable
// names (the development content server of tools/, say).
constexpr std::string_view kContentHostVariable = "GLYPHTALE_CONTENT_HOST";
// Where the social network is: the build's, or the social host of the development server.
constexpr std::string_view kSocialHostVariable = "GLYPHTALE_SOCIAL_HOST";
// The push service: the development server's push host, when this variable names it.
constexpr std::string_view kPushHostVariable = "GLYPHTALE_PUSH_HOST";
// The ad mediation: its configuration and the adapters' ad servers at the development server's
// stand-ins under /mediation, when this variable names that server.
constexpr std::string_view kMediationHostVariable = "GLYPHTALE_MEDIATION_HOST";

void useMediationHost(BuildSettings& settings, const std::string& host) {
  const std::string root = host + "/mediation";
  settings.adUrl = root + "/config.json";
  settings.mediation.admobServer = root + "/admob";
  settings.mediation.admobAdServices = root + "/admob";
  settings.mediation.inmobiLive = root + "/inmobi/showad.asm";
  settings.mediation.inmobiSandbox = root + "/inmobi/showad.asm";
}

BuildSettings settingsOfThisRun() {
  BuildSettings settings;
  const auto host = systemEnvironment(kContentHostVariable);
  if (host && !host->empty()) settings.contentHost = *host;
  const auto social = systemEnvironment(kSocialHostVariable);
  if (social && !social->empty()) settings.socialNetworkHost = *social;
  const auto push = systemEnvironment(kPushHostVariable);
  if (push && !push->empty()) settings.pushHost = *push;
  const auto mediation = systemEnvironment(kMediationHostVariable);
  if (mediation && !mediation->empty()) useMediationHost(settings, *mediation);
  return settings;
}

class AppScene : public platform::Scene {
 public:
  AppScene(platform::Engine& engine, BuildKind build, const std::vector<std::string>& devToolCalls,
           const std::optional<std::string>& launchNotification)
      : app_({.build = build,
              .device = deviceProfileOf(engine.device()),
              .host = {.runtime = &engine.runtime(),
                       .audio = &engine.audio(),
                       .alerts = &engine.alerts(),
                       .deviceState = &engine.deviceState(),
                       .urls = &engine.urls(),
                       .notifications = &engine.notifications()},
              .settings = settingsOfThisRun(),
              .launchNotification = launchNotification}) {
    startGame(app_);
    for (const std::string& call : devToolCalls) {
      if (app_.devTools) app_.devTools->run(call);
    }
  }

 private:
  App app_;
};

}  // namespace

DeviceProfile deviceProfileOf(const platform::DeviceInfo& info) {
  return {.platformName = info.platformName,
          .platformVersion = info.platformVersion,
          .model = info.model,
          .environment = info.environment,
          .pixelWidth = static_cast<double>(info.pixelWidth),
          .pixelHeight = static_cast<double>(info.pixelHeight),
          .contentScaleX = info.contentScaleX,
          .screenOriginX = info.screenOriginX,
          .uiLanguage = info.preferredLanguage,
          .localeLanguage = info.preferredLanguage,
          .deviceId = info.deviceId,
          .appVersion = info.appVersion};
}

constexpr std::string_view kNotificationFlag = "--notification";

platform::ProgramOption launchNotificationOption() {
  return {kNotificationFlag, "ID", "start as if the local notification ID had been opened"};
}

std::optional<std::string> launchNotificationOf(const platform::RunOptions& options) {
  for (const auto& [flag, value] : options.programOptions) {
    if (flag == kNotificationFlag) return value;
  }
  return std::nullopt;
}

std::unique_ptr<platform::Scene> makeAppScene(
    platform::Engine& engine, BuildKind build, const std::vector<std::string>& devToolCalls,
    const std::optional<std::string>& launchNotification) {
  return std::make_unique<AppScene>(engine, build, devToolCalls, launchNotification);
}

}  // namespace glyphtale
