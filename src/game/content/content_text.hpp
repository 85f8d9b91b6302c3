#pragma once

#include <string_view>
#include <vector>

namespace glyphtale {

// The parts of `text` between separators; n separators give n + 1 parts, empty ones included.
std::vector<std::string_view> splitFields(std::string_view text, char separator);

}  // namespace glyphtale
