#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/game_settings.hpp"

// Typed readers of the bonus-actions document, for the get-more-hints menu and the free-hint
// actions. Each gives nothing where the document has no usable value, and the caller falls back
// to its built-in one. Amounts and colours are clamped to what the game can show and pay.
namespace glyphtale {

inline constexpr int kMaxBonusReward = 50;
inline constexpr int kMaxBadgeNumber = 99;
// More names than this in one list of the document are left out.
inline constexpr std::size_t kMaxActionNames = 64;

// The action names of a list that may become flag names and usage events: texts of letters,
// digits and "_", at most 32 long, each once, at most kMaxActionNames of them, in order.
std::vector<std::string> actionNames(const nlohmann::json& list);

// The actions offered, in order: the first list of the bonus-actions chain, else the built-in
// list. Only the items that actionNames keeps are offered.
std::vector<std::string> bonusActionList(const nlohmann::json& document, std::string_view code,
                                         std::string_view language,
                                         const std::vector<std::string>& builtIn);
// The reward of an action: from `bonusActionsValuesReveals` when the game grants reveals, else
// from `bonusActionsValues`; a whole number from 0 to kMaxBonusReward.
std::optional<int> bonusActionReward(const nlohmann::json& document, std::string_view action,
                                     bool usesReveals);
// The tint of an action's row: three numbers, each rounded and held to 0-255.
std::optional<RgbColor> bonusActionColor(const nlohmann::json& document, std::string_view action);
// The button text of an action in the language, else in English.
std::optional<std::string> bonusActionText(const nlohmann::json& document, std::string_view action,
                                           std::string_view language);
// The link of an action in the language, else in English; only http and https links.
std::optional<std::string> bonusActionLink(const nlohmann::json& document, std::string_view action,
                                           std::string_view language);

}  // namespace glyphtale
