#pragma once

#include <memory>
#include <utility>

#include "app/app.hpp"
#include "app/app_scene.hpp"
#include "platform/backend/engine.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"

namespace glyphtale {

// A demo's App, on the engine's runtime, sound and alerts.
inline AppConfig demoAppConfig(platform::Engine& engine, BuildKind build,
                               BuildSettings settings = {}) {
  return {
      .build = build,
      .device = deviceProfileOf(engine.device()),
      .host = {.runtime = &engine.runtime(), .audio = &engine.audio(), .alerts = &engine.alerts()},
      .settings = std::move(settings)};
}

// A demo's screen: a group over the game's background picture.
inline std::shared_ptr<platform::Group> demoScreen(App& app) {
  const ScreenMetrics& m = app.metrics;
  auto screen = app.runtime.root()->insert(platform::Group::create());
  screen
      ->insert(
          platform::Image::create("images/bgr.png", platform::BaseFolder::Resource, m.sw, m.sh))
      ->setPosition(m.cx, m.cy);
  return screen;
}

}  // namespace glyphtale
