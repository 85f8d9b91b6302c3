#include "platform/json/json_fields.hpp"

#include <algorithm>
#include <cmath>

namespace glyphtale::platform {

namespace {

const nlohmann::json* member(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::optional<std::string> getString(const nlohmann::json& object, std::string_view key) {
  const auto* value = member(object, key);
  if (value == nullptr || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::optional<bool> getBool(const nlohmann::json& object, std::string_view key) {
  const auto* value = member(object, key);
  if (value == nullptr || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

std::optional<double> getNumber(const nlohmann::json& object, std::string_view key) {
  const auto* value = member(object, key);
  if (value == nullptr || !value->is_number()) return std::nullopt;
  return value->get<double>();
}

std::optional<std::int64_t> getInt(const nlohmann::json& object, std::string_view key,
                                   std::int64_t min, std::int64_t max) {
  const auto* value = member(object, key);
  if (value == nullptr || min > max) return std::nullopt;
  if (value->is_number_unsigned()) {
    const auto u = value->get<std::uint64_t>();
    if (max < 0 || u > static_cast<std::uint64_t>(max)) return max;
    return std::clamp(static_cast<std::int64_t>(u), min, max);
  }
  if (value->is_number_integer()) return std::clamp(value->get<std::int64_t>(), min, max);
  if (value->is_number_float()) {
    const double d = value->get<double>();
    if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
    // Compare as doubles first: converting an out-of-range double to an integer is undefined.
    if (d <= static_cast<double>(min)) return min;
    if (d >= static_cast<double>(max)) return max;
    return static_cast<std::int64_t>(d);
  }
  return std::nullopt;
}

const nlohmann::json* getArray(const nlohmann::json& object, std::string_view key) {
  const auto* value = member(object, key);
  return value != nullptr && value->is_array() ? value : nullptr;
}

const nlohmann::json* getObject(const nlohmann::json& object, std::string_view key) {
  const auto* value = member(object, key);
  return value != nullptr && value->is_object() ? value : nullptr;
}

}  // namespace glyphtale::platform
