#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/build_kind.hpp"
#include "foundation/device_profile.hpp"
#include "platform/backend/engine.hpp"
#include "platform/backend/run_options.hpp"

namespace glyphtale {

// The device as the App sees it, from what the engine tells.
DeviceProfile deviceProfileOf(const platform::DeviceInfo& info);

// The launch argument of a local notification that the player opened to start the game.
platform::ProgramOption launchNotificationOption();
std::optional<std::string> launchNotificationOf(const platform::RunOptions& options);

// What the backends run: the App on the engine's runtime, audio and device, and the game on it;
// then, in a test build, the developer tools named by `devToolCalls` (DevTools::run).
std::unique_ptr<platform::Scene> makeAppScene(
    platform::Engine& engine, BuildKind build, const std::vector<std::string>& devToolCalls = {},
    const std::optional<std::string>& launchNotification = std::nullopt);

}  // namespace glyphtale
