#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Typed reads of one member of a JSON object, for documents from outside. A missing member, a
// member of another type, or a value that is not an object at all counts as absent.
namespace glyphtale::platform {

std::optional<std::string> getString(const nlohmann::json& object, std::string_view key);
std::optional<bool> getBool(const nlohmann::json& object, std::string_view key);
// Any number (JSON has no infinities or NaN).
std::optional<double> getNumber(const nlohmann::json& object, std::string_view key);
// A whole number (5 or 5.0, not 5.5) clamped into [min, max].
std::optional<std::int64_t> getInt(const nlohmann::json& object, std::string_view key,
                                   std::int64_t min, std::int64_t max);
// The member itself, still owned by `object`; nullptr when absent.
const nlohmann::json* getArray(const nlohmann::json& object, std::string_view key);
const nlohmann::json* getObject(const nlohmann::json& object, std::string_view key);

}  // namespace glyphtale::platform
