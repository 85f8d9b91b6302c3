#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// JSON documents in and out. Neither direction throws: a document that does not parse is no data.
namespace glyphtale::platform {

// Documents nested deeper than this are refused: copying or re-encoding them would recurse
// once per level, and remote documents are not ours to trust.
inline constexpr int kMaxJsonDepth = 128;

std::optional<nlohmann::json> decodeJson(std::string_view text);

// Compact text; malformed UTF-8 inside strings is written as U+FFFD.
std::string encodeJson(const nlohmann::json& value);

}  // namespace glyphtale::platform
