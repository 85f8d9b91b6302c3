#pragma once

#include <string>
#include <string_view>

namespace glyphtale {

// Text made safe to stand in HTML, in an attribute value included.
std::string escapeHtml(std::string_view text);

}  // namespace glyphtale
