#pragma once

#include "ads/remote_document.hpp"
#include "promotion/app_list_context.hpp"

namespace glyphtale {

class App;

// What the App's modules are made with, from the App's own parts: one place, so that every
// module that fetches a remote document or lists the maker's apps sees the same ones.
RemoteDocumentContext documentContext(App& app);
AppListContext appListContext(App& app);

}  // namespace glyphtale
