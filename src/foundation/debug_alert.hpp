#pragma once

#include <string_view>

#include "platform/native/alerts.hpp"

namespace glyphtale {

// A native alert titled "Debug" with the text and one button "OK".
void debugAlert(platform::Alerts& alerts, std::string_view text);

}  // namespace glyphtale
