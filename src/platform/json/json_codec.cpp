#include "platform/json/json_codec.hpp"

namespace glyphtale::platform {

std::optional<nlohmann::json> decodeJson(std::string_view text) {
  bool tooDeep = false;
  auto guard = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kMaxJsonDepth) tooDeep = true;
    // Dropping everything once too deep keeps the parser from building the deep part at all.
    return !tooDeep;
  };
  auto value = nlohmann::json::parse(text.begin(), text.end(), guard, /*allow_exceptions=*/false);
  if (tooDeep || value.is_discarded()) return std::nullopt;
  return value;
}

std::string encodeJson(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace glyphtale::platform
