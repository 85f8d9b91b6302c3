#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace glyphtale {

// The two forms of the notification handler read the payload differently: the push service's
// ("t_pushgamethrive") takes texts as the service delivers them, the older one ("t_push") only
// typed values.
enum class PushRules { GameThrive, Pushwoosh };

// What an opened notification asks for.
struct PushPayload {
  // Present (even empty) asks for the link action.
  std::optional<std::string> url{};
  bool rate = false;
  // Reveals to pay; 0 pays nothing.
  int coins = 0;
  bool video = false;
};

// Rewards from outside are held to this many reveals; more is not a reward we sent.
inline constexpr int kMaxPushCoins = 100;

// Reads the action data of a notification (`custom`, absent or not a record: no action).
PushPayload readPushPayload(const nlohmann::json& custom, PushRules rules);

}  // namespace glyphtale
