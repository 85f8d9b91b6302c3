/*
 * Pulls switches, display order, entries, texts and links out of the JSON app lists, answering an
 * absent or mistyped value with false, nothing or a fallback. Fields given per language are looked
 * up under the names from languageChain, and links must also be openable. The two store-link rules
 * build on this and differ on Android when the English Android link is absent: a carousel row
 * falls back to the general link, a more-apps entry gets none.
 */
#include "promotion/app_list.hpp"

#include "platform/json/json_fields.hpp"
#include "platform/native/url_opener.hpp"

namespace glyphtale {

using nlohmann::json;

bool isTrueText(const json& list, std::string_view key) {
  if (!list.is_object()) return false;
  const auto found = list.find(key);
  return found != list.end() && found->is_string() && found->get<std::string>() == "true";
}

// Without the activated field the list is on for every code. Once the field is there, a code it
// does not name is off: if it holds only a: "true", then a is on and b is off.
bool isActivatedFor(const json& list, std::string_view code) {
  if (!list.is_object() || !list.contains("activated")) return true;
  // A JSON true does not count: only the text.
  return isTrueText(list["activated"], code);
}

std::vector<std::string> displayOrder(const json& list, const KeyChain& chain) {
  const json* order = firstArray(list, chain);
  return order != nullptr ? stringItems(*order) : std::vector<std::string>{};
}

const json* appEntry(const json& list, const std::string& key) {
  if (!list.is_object()) return nullptr;
  const auto apps = list.find("apps");
  if (apps == list.end() || !apps->is_object()) return nullptr;
  const auto entry = apps->find(key);
  // Points into the caller's document, so it is good only while that list lives unchanged.
  return entry != apps->end() && entry->is_object() ? &*entry : nullptr;
}

std::optional<std::string> listText(const json& object, std::string_view key,
                                    std::string_view language) {
  return firstString(object, languageChain(key, language));
}

std::string listText(const json& object, std::string_view key, std::string_view language,
                     std::string_view fallback) {
  return listText(object, key, language).value_or(std::string(fallback));
}

std::optional<std::string> listLink(const json& object, std::string_view key,
                                    std::string_view language) {
  // The names are tried one by one, since asking for the whole chain at once would let a link_de
  // that may not be opened hide a good link_en.
  for (const std::string& name : languageChain(key, language)) {
    const auto link = firstString(object, {name});
    if (link && platform::isOpenableUrl(*link)) return link;
  }
  return std::nullopt;
}

std::string carouselLink(const json& entry, std::string_view language, bool isAndroid,
                         const std::string& defaultLink) {
  // The English Android link only opens this branch; if no Android link may be opened, the row
  // still goes on to the general one.
  if (isAndroid && firstString(entry, {"android_link_en"})) {
    if (auto link = listLink(entry, "android_link", language)) return *link;
  }
  return listLink(entry, "link", language).value_or(defaultLink);
}

std::optional<std::string> moreAppsLink(const json& entry, std::string_view language,
                                        bool isAndroid) {
  const std::string key = isAndroid ? "android_link" : "link";
  // An entry with link_de but no link_en is left out even for German.
  if (!firstString(entry, {key + "_en"})) return std::nullopt;
  return listLink(entry, key, language);
}

std::optional<std::string> iconAddress(const json& entry) {
  auto address = firstString(entry, {"image"});
  // Stricter than the check in listLink: a store app's own scheme can be opened but not downloaded
  // from.
  if (!address || !isWebLink(*address)) return std::nullopt;
  return address;
}

}  // namespace glyphtale
