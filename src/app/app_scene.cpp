#include "app/app_scene.hpp"

#include <utility>

#include "app/app.hpp"

namespace glyphtale {
namespace {

class AppScene : public platform::Scene {
 public:
  AppScene(platform::Engine& engine, BuildKind build, const platform::SceneFactory& show)
      : app_({.build = build,
              .device = deviceProfileOf(engine.device()),
              .host = {.runtime = &engine.runtime(), .audio = &engine.audio()}}),
        shown_(show ? show(engine) : nullptr) {}

 private:
  App app_;
  std::unique_ptr<platform::Scene> shown_;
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

std::unique_ptr<platform::Scene> makeAppScene(platform::Engine& engine, BuildKind build,
                                              const platform::SceneFactory& show) {
  return std::make_unique<AppScene>(engine, build, show);
}

}  // namespace glyphtale
