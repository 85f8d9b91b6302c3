#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/audio/audio.hpp"
#include "platform/files/files.hpp"
#include "platform/native/alerts.hpp"
#include "platform/native/device_info.hpp"
#include "platform/native/device_state.hpp"
#include "platform/native/url_opener.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/services/notification_center.hpp"

namespace glyphtale::platform {

// Declared only: the catalogue is made of SDL fonts, and the layers above include this header.
class FontCatalog;

struct EngineSettings {
  FolderRoots folders{};
  DeviceSettings device{};
  std::optional<double> epochSeconds{};  // unset: the real time
  // Headless: a step with web requests in flight waits up to its length in real time, so that
  // they can finish on the manual clock. A window never waits (vsync paces it).
  bool webWaitsRealTime = true;
};

// What a backend supplies: its fonts, and where sound and links go. Each may be left empty for
// the silent and recording stand-ins (and text measured by estimate without fonts).
struct EngineParts {
  std::shared_ptr<const FontCatalog> fonts{};
  std::shared_ptr<AudioDevice> audioDevice{};
  std::shared_ptr<UrlLauncher> urlLauncher{};
};

// Everything the engine gives one run of the app, wired together: folders, the runtime (clock,
// display tree, timers, transitions, events), sound, web requests, alerts, links, the device and
// the notifications shown to the player.
// A backend (window or headless) builds it and drives step(); the app is built on it.
class Engine {
 public:
  Engine(EngineSettings settings, EngineParts parts);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  void step(double ms) { runtime_.step(ms); }

  Files& files() { return runtime_.files(); }
  Runtime& runtime() { return runtime_; }
  Audio& audio() { return *audio_; }
  WebClient& web() { return runtime_.web(); }
  Alerts& alerts() { return alerts_; }
  UrlOpener& urls() { return urls_; }
  const DeviceInfo& device() const { return device_; }
  DeviceState& deviceState() { return deviceState_; }
  NotificationCenter& notifications() { return notifications_; }

  const std::shared_ptr<AudioDevice>& audioDevice() const { return audioDevice_; }
  const std::shared_ptr<UrlLauncher>& urlLauncher() const { return urlLauncher_; }

 private:
  Runtime runtime_;
  std::shared_ptr<AudioDevice> audioDevice_;
  std::unique_ptr<Audio> audio_;
  Alerts alerts_;
  std::shared_ptr<UrlLauncher> urlLauncher_;
  UrlOpener urls_;
  DeviceInfo device_;
  DeviceState deviceState_;
  NotificationCenter notifications_;
};

// What a run shows (the game; until it exists, the engine's demo), built once the engine stands
// and kept until the run ends.
class Scene {
 public:
  virtual ~Scene() = default;
};
using SceneFactory = std::function<std::unique_ptr<Scene>(Engine&)>;

}  // namespace glyphtale::platform
