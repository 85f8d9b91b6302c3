#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Looking keys up in remote documents along the app-code and language chains. Every lookup is
// typed: a key whose value has the wrong type counts as absent, and the chain goes on.
namespace glyphtale {

using KeyChain = std::vector<std::string>;

// The promo image, promo alert and ad configuration: code_free_lang, code_free, code_lang, code.
KeyChain appCodeChain(std::string_view code, std::string_view language);
// The bonus actions' list: bonusActions_code_lang, bonusActions_code, bonusActions_lang,
// bonusActions (the caller ends it with its built-in list).
KeyChain bonusActionsChain(std::string_view code, std::string_view language);
// The carousel lists: order_code_lang, order_code, order_lang, order.
KeyChain orderChain(std::string_view code, std::string_view language);
// The more-apps list: order_lang, order.
KeyChain moreAppsChain(std::string_view language);
// A text or link given per language: key_lang, then key_en.
KeyChain languageChain(std::string_view key, std::string_view language);

// The first value of the chain that `object` holds as an array, an object or a text.
const nlohmann::json* firstArray(const nlohmann::json& object, const KeyChain& chain);
const nlohmann::json* firstObject(const nlohmann::json& object, const KeyChain& chain);
std::optional<std::string> firstString(const nlohmann::json& object, const KeyChain& chain);

// The texts of a list, in order; items of another type are left out.
std::vector<std::string> stringItems(const nlohmann::json& list);

// A link from outside that may be opened: http or https only, and no longer than kMaxLinkLength.
inline constexpr std::size_t kMaxLinkLength = 2048;
bool isWebLink(std::string_view link);

}  // namespace glyphtale
