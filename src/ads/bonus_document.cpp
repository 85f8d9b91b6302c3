#include "ads/bonus_document.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "ads/remote_lookup.hpp"
#include "platform/json/json_fields.hpp"

namespace glyphtale {

using nlohmann::json;

std::vector<std::string> actionNames(const json& list) {
  constexpr std::size_t kMaxNameLength = 32;
  std::vector<std::string> names;
  for (std::string& name : stringItems(list)) {
    if (names.size() == kMaxActionNames) break;
    const bool wellFormed = !name.empty() && name.size() <= kMaxNameLength &&
                            std::all_of(name.begin(), name.end(), [](char c) {
                              return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
                            });
    if (wellFormed && std::find(names.begin(), names.end(), name) == names.end()) {
      names.push_back(std::move(name));
    }
  }
  return names;
}

std::vector<std::string> bonusActionList(const json& document, std::string_view code,
                                         std::string_view language,
                                         const std::vector<std::string>& builtIn) {
  const json* list = firstArray(document, bonusActionsChain(code, language));
  return list != nullptr ? actionNames(*list) : builtIn;
}

std::optional<int> bonusActionReward(const json& document, std::string_view action,
                                     bool usesReveals) {
  const json* table = platform::getObject(
      document, usesReveals ? "bonusActionsValuesReveals" : "bonusActionsValues");
  if (table == nullptr) return std::nullopt;
  const auto amount = platform::getInt(*table, action, 0, kMaxBonusReward);
  if (!amount) return std::nullopt;
  return static_cast<int>(*amount);
}

std::optional<RgbColor> bonusActionColor(const json& document, std::string_view action) {
  const json* table = platform::getObject(document, "bonusActionsColors");
  const json* channels = table != nullptr ? platform::getArray(*table, action) : nullptr;
  if (channels == nullptr || channels->size() != 3) return std::nullopt;
  int values[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const json& channel = (*channels)[i];
    if (!channel.is_number()) return std::nullopt;
    values[i] = static_cast<int>(std::clamp(std::round(channel.get<double>()), 0.0, 255.0));
  }
  return RgbColor{.r = values[0], .g = values[1], .b = values[2]};
}

namespace {

bool anyText(std::string_view) {
  return true;
}

// The action's text in the first of the language's tables that has one it accepts.
std::optional<std::string> perLanguage(const json& document, std::string_view table,
                                       std::string_view action, std::string_view language,
                                       bool (*accepts)(std::string_view) = anyText) {
  for (const std::string& key : languageChain(table, language)) {
    const json* entries = platform::getObject(document, key);
    if (entries == nullptr) continue;
    auto text = platform::getString(*entries, action);
    if (text && accepts(*text)) return text;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> bonusActionText(const json& document, std::string_view action,
                                           std::string_view language) {
  return perLanguage(document, "bonusActionsText", action, language);
}

std::optional<std::string> bonusActionLink(const json& document, std::string_view action,
                                           std::string_view language) {
  return perLanguage(document, "bonusActionsLinks", action, language, isWebLink);
}

}  // namespace glyphtale
