/*
 * Builds lists of keys from the most specific to the most general and walks them over a JSON
 * object until one holds a value of the wanted type. The chain builders only make strings; the
 * typed finders share one search and differ in the type test they pass to it. Arrays and objects
 * come back as pointers into the caller's document, texts as copies.
 */
#include "ads/remote_lookup.hpp"

#include "platform/native/url_opener.hpp"

namespace glyphtale {
namespace {

// An empty part keeps its underscore: "order" with an empty language gives "order_", not "order".
std::string joined(std::string_view a, std::string_view b) {
  std::string key(a);
  key += '_';
  key += b;
  return key;
}

// The chain prefix_code_lang, prefix_code, prefix_lang, prefix.
KeyChain codeAndLanguage(std::string_view prefix, std::string_view code,
                         std::string_view language) {
  return {joined(joined(prefix, code), language), joined(prefix, code), joined(prefix, language),
          std::string(prefix)};
}

// The result points into `object`, so it must not be used after that document is changed or
// destroyed.
template <class Accepts>
const nlohmann::json* firstOf(const nlohmann::json& object, const KeyChain& chain,
                              Accepts accepts) {
  if (!object.is_object()) return nullptr;
  for (const std::string& key : chain) {
    const auto found = object.find(key);
    if (found != object.end() && accepts(*found)) return &*found;
  }
  return nullptr;
}

}  // namespace

KeyChain appCodeChain(std::string_view code, std::string_view language) {
  // Both free keys come before the plain ones: "ab" and "de" give ab_free_de, ab_free, ab_de, ab,
  // so a free key without a language beats a plain key with one.
  const std::string free = joined(code, "free");
  return {joined(free, language), free, joined(code, language), std::string(code)};
}

KeyChain bonusActionsChain(std::string_view code, std::string_view language) {
  return codeAndLanguage("bonusActions", code, language);
}

KeyChain orderChain(std::string_view code, std::string_view language) {
  return codeAndLanguage("order", code, language);
}

KeyChain moreAppsChain(std::string_view language) {
  return {joined("order", language), "order"};
}

KeyChain languageChain(std::string_view key, std::string_view language) {
  // There is no bare key at the end: a document with neither language yields nothing.
  return {joined(key, language), joined(key, "en")};
}

const nlohmann::json* firstArray(const nlohmann::json& object, const KeyChain& chain) {
  return firstOf(object, chain, [](const nlohmann::json& v) { return v.is_array(); });
}

const nlohmann::json* firstObject(const nlohmann::json& object, const KeyChain& chain) {
  return firstOf(object, chain, [](const nlohmann::json& v) { return v.is_object(); });
}

std::optional<std::string> firstString(const nlohmann::json& object, const KeyChain& chain) {
  const auto* found = firstOf(object, chain, [](const nlohmann::json& v) { return v.is_string(); });
  if (found == nullptr) return std::nullopt;
  return found->get<std::string>();
}

std::vector<std::string> stringItems(const nlohmann::json& list) {
  std::vector<std::string> items;
  if (!list.is_array()) return items;
  for (const nlohmann::json& item : list) {
    if (item.is_string()) items.push_back(item.get<std::string>());
  }
  return items;
}

bool isWebLink(std::string_view link) {
  // Tested before the scheme is parsed, so an overlong link costs no parsing; a link of exactly
  // kMaxLinkLength bytes passes.
  if (link.size() > kMaxLinkLength) return false;
  const std::string scheme = platform::urlScheme(link);
  return scheme == "http" || scheme == "https";
}

}  // namespace glyphtale
