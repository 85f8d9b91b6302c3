#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/build_kind.hpp"
#include "foundation/build_settings.hpp"
#include "foundation/options.hpp"

namespace glyphtale {

// Reads one environment variable; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The process's own environment.
std::optional<std::string> systemEnvironment(std::string_view name);

// The settings part of the options module, in its order: the build switch, the game settings,
// fonts and general settings, the platform's links and identifiers, the common social-network
// settings, the game-analytics build name and the suspension time.
void fillOptions(Options& options, BuildKind build, bool isAndroid, const BuildSettings& settings,
                 const EnvironmentLookup& environment);

}  // namespace glyphtale
