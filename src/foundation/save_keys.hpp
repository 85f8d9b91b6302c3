#pragma once

#include <optional>
#include <string_view>

namespace glyphtale {

// The save store's hidden storage key of a logical name ("coins", "score_arcade", "bonus_rate");
// for "lang_" + code, the language's two-digit number. Nothing for a name the store lacks.
std::optional<std::string_view> dbid(std::string_view name);

// The token that marks a flag as set, by the flag's hidden key; nothing when the key is not a
// flag's.
std::optional<std::string_view> dbkeys(std::string_view hiddenKey);

}  // namespace glyphtale
