#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glyphtale {

// Upper case with the full UTF-8 case table (é -> É, ß -> SS).
std::string makeUppercase(std::string_view text);

// The first character upper-cased, the rest as it is; without a text, "empty" capitalised.
std::string capitalizeWord(std::optional<std::string_view> text = std::nullopt);

}  // namespace glyphtale
