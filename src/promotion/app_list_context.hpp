#pragma once

#include <string>

#include "ads/remote_document.hpp"
#include "foundation/ui_context.hpp"
#include "foundation/usage_events.hpp"
#include "platform/native/url_opener.hpp"
#include "promotion/app_pictures.hpp"

namespace glyphtale {

// What the carousel and the more-apps screen work with.
struct AppListContext {
  const UiContext* ui = nullptr;
  RemoteDocumentContext document{};
  const UsageEvents* events = nullptr;
  platform::UrlOpener* urls = nullptr;
  AppPictures* pictures = nullptr;
  // Opened by a row without a link of its own: the maker's web site.
  std::string defaultLink{};
};

// Whether the preferences switch `key` turns a list off; when it does, the list's throttle
// stamp is reset, as a list that is turned on again should be fetched at once.
bool listSwitchedOff(PropertyBag& bag, const std::string& switchKey,
                     const std::string& throttleKey);

}  // namespace glyphtale
