#pragma once

#include <string>
#include <string_view>

namespace glyphtale::platform {

// The base64 of the HMAC-SHA256 of `body` under `secret`: how a batch of game-analytics events
// proves where it comes from.
std::string analyticsSignature(std::string_view secret, std::string_view body);

}  // namespace glyphtale::platform
