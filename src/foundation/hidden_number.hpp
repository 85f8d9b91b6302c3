#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/random.hpp"

namespace glyphtale {

// Counts and positions beyond this (either sign) are stored as this: far beyond any count the
// game reaches, and every hidden number fits an int.
inline constexpr std::int64_t kHiddenNumberLimit = 1'000'000'000;

// The stored form of a number: digits that scramble it with fresh random digits at every call
// and end in their own length, so that the same number is stored differently each time.
std::string hideNum(std::int64_t number, platform::Random& random);

// The number a stored text hides; nothing when the text fails any of its checks (its length,
// digits only, a factor of 0, a division that is not exact, a value out of range).
std::optional<std::int64_t> readHiddenNumber(std::string_view text);

}  // namespace glyphtale
