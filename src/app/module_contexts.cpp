/*
 * Gathers non-owning pointers to the App's parts for its modules. The events, jsonFiles and
 * appPictures pointers are read at the call, so the loaders that create those parts must have run
 * before.
 */
#include "app/module_contexts.hpp"

#include "app/app.hpp"

namespace glyphtale {

RemoteDocumentContext documentContext(App& app) {
  return {.runtime = &app.runtime,
          .propertyBag = &app.propertyBag,
          .events = app.events.get(),
          .jsonFiles = app.jsonFiles.get(),
          .serverRoot = app.config().settings.contentHost,
          .isAndroid = app.metrics.isAndroid};
}

AppListContext appListContext(App& app) {
  return {.ui = &app.ui,
          .document = documentContext(app),
          .events = app.events.get(),
          .urls = &app.urls,
          .pictures = app.appPictures.get(),
          .defaultLink = app.config().settings.makerWebAddress};
}

}  // namespace glyphtale
