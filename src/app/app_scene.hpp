#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/build_kind.hpp"
#include "foundation/device_profile.hpp"
#include "platform/backend/engine.hpp"

namespace glyphtale {

// The device as the App sees it, from what the engine tells.
DeviceProfile deviceProfileOf(const platform::DeviceInfo& info);

// What the backends run: the App on the engine's runtime, audio and device, and the game on it;
// then, in a test build, the developer tools named by `devToolCalls` (DevTools::run).
std::unique_ptr<platform::Scene> makeAppScene(platform::Engine& engine, BuildKind build,
                                              const std::vector<std::string>& devToolCalls = {});

}  // namespace glyphtale
