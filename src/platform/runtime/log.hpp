#pragma once

#include <string_view>

namespace glyphtale::platform {

// One console line for whoever runs the app: quiet failures are reported here, never to the
// player.
void logLine(std::string_view line);

}  // namespace glyphtale::platform
