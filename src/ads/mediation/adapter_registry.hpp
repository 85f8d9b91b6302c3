#pragma once

#include <memory>
#include <string_view>

#include "ads/mediation/mediation_network.hpp"
#include "foundation/build_settings.hpp"
#include "foundation/device_profile.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// What an adapter works with.
struct AdapterContext {
  platform::Runtime* runtime = nullptr;
  MediationHost* host = nullptr;
  const DeviceProfile* device = nullptr;
  bool isAndroid = false;
  MediationServers servers{};
};

// The adapter of that name, or nullptr for a name the game has none for.
std::unique_ptr<MediationNetwork> makeAdapter(std::string_view name, const AdapterContext& context);

}  // namespace glyphtale
