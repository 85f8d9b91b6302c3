#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/remote_lookup.hpp"

// Reading the lists of the maker's apps (the carousel list and the more-apps list). A value of
// the wrong type counts as absent, and so does a link that may not be opened.
namespace glyphtale {

// True unless the list has `activated` and its entry for `code` is not the text "true".
bool isActivatedFor(const nlohmann::json& list, std::string_view code);

// The display order: the first list of the chain that is present, even when it is empty; only
// its texts.
std::vector<std::string> displayOrder(const nlohmann::json& list, const KeyChain& chain);

// The entry of an app key in `apps`, or nothing.
const nlohmann::json* appEntry(const nlohmann::json& list, const std::string& key);

// A text given per language (key_lang, key_en), or the fallback.
std::string listText(const nlohmann::json& object, std::string_view key, std::string_view language,
                     std::string_view fallback);
std::optional<std::string> listText(const nlohmann::json& object, std::string_view key,
                                    std::string_view language);

// A link given per language that may be opened (the web or a store app's own scheme).
std::optional<std::string> listLink(const nlohmann::json& object, std::string_view key,
                                    std::string_view language);

// The store link of a carousel row: on Android the Android link when the entry has
// `android_link_en`, otherwise `link_<lang>`, `link_en`, then the default link.
std::string carouselLink(const nlohmann::json& entry, std::string_view language, bool isAndroid,
                         const std::string& defaultLink);

// The link of a more-apps entry: the platform's own (`link_` or `android_link_`), only when the
// entry has its English one; nothing means the entry is not shown.
std::optional<std::string> moreAppsLink(const nlohmann::json& entry, std::string_view language,
                                        bool isAndroid);

// The address of an app's icon download, when it is a web link.
std::optional<std::string> iconAddress(const nlohmann::json& entry);

// Whether a switch of the list, such as `shouldupdateicons`, holds the text "true".
bool isTrueText(const nlohmann::json& list, std::string_view key);

}  // namespace glyphtale
