#pragma once

#include <string>
#include <string_view>

namespace glyphtale::platform {

// The desktop shows the app icon's badge in the window's title: "Glyphtale (1)"; no number
// while the badge is 0 or less.
std::string windowTitle(std::string_view name, int badge);

}  // namespace glyphtale::platform
