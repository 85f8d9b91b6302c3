// Feeds the remote-document protocol what the outside world could send: a cached document and an
// answer, separated by the first NUL byte (without one, there is no cache). Both the cached-list
// form (the bonus actions, with their acceptance and the readers of the live document) and the
// show-once form take each input, and so do the promo and promo-alert modules, with their
// repeats from the cached document.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "ads/bonus_coins.hpp"
#include "ads/bonus_document.hpp"
#include "ads/remote_document.hpp"
#include "app/app.hpp"
#include "platform/json/json_codec.hpp"
#include "platform/services/analytics_services.hpp"
#include "promotion/promo_alert.hpp"
#include "promotion/promo_image.hpp"

namespace {

using namespace glyphtale;

class DroppedSessionEvents : public platform::SessionAnalytics {
 public:
  void start(std::string_view) override {}
  void logEvent(std::string_view) override {}
};

class DroppedGameEvents : public platform::GameAnalytics {
 public:
  void init(const platform::GameAnalyticsSetup&) override {}
  void newDesignEvent(std::string_view, std::optional<double>) override {}
};

// One app for the whole run, over a folder of its own.
struct Harness {
  Harness()
      : folder(std::filesystem::temp_directory_path() /
               ("glyphtale-fuzz-" + std::to_string(::getpid()))),
        app({.runtime = {.epochSeconds = 1'700'000'000.0,
                         .folders = {.resource = folder / "resources",
                                     .documents = folder / "documents",
                                     .temporary = folder / "tmp"}},
             .settings = {.contentHost = "http://127.0.0.1:9"},
             .console = [](std::string_view) {},
             .sessionAnalytics = std::make_shared<DroppedSessionEvents>(),
             .gameAnalytics = std::make_shared<DroppedGameEvents>()}),
        promo({.runtime = &app.runtime,
               .propertyBag = &app.propertyBag,
               .events = app.events.get(),
               .jsonFiles = app.jsonFiles.get()},
              {.iosFile = "pios.txt",
               .throttleKey = "laststartpromo",
               .debugCategory = "promodebug",
               .form = DocumentForm::ShowOnce,
               .stampFile = "p.cfg"},
              {.actOn = [](const nlohmann::json& document, const std::string&) {
                (void)platform::encodeJson(document);
              }}) {}
  ~Harness() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::filesystem::path folder;
  App app;
  RemoteDocument promo;
};

void readEverything(const nlohmann::json& live, const Options& options) {
  for (const char* language : {"en", "fr"}) {
    for (const std::string& action :
         bonusActionList(live, options.tovraneID, language, options.bonusActions)) {
      (void)bonusActionReward(live, action, true);
      (void)bonusActionColor(live, action);
      (void)bonusActionText(live, action, language);
      (void)bonusActionLink(live, action, language);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness harness;
  App& app = harness.app;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto split = input.find('\0');
  const auto documents = platform::BaseFolder::Documents;
  if (split == std::string_view::npos) {
    for (const char* file : {"bc.cfg", "p.cfg", "pc.cfg", "pa.cfg", "pac.cfg"}) {
      app.runtime.files().remove(file, documents);
    }
  } else {
    // The cache is also what the promo and the promo alert repeat after a restart.
    for (const char* file : {"bc.cfg", "p.cfg", "pc.cfg", "pa.cfg", "pac.cfg"}) {
      app.runtime.files().write(file, documents, input.substr(0, split));
    }
  }
  const std::string body(split == std::string_view::npos ? input : input.substr(split + 1));

  RemoteDocument& bonus = app.bonusCoins->document();
  bonus.takeAnswer({.status = 200, .response = body});
  bonus.takeAnswer({.isError = true, .errorText = "offline"});
  readEverything(app.bonusCoins->bonusCoinsOnline(), app.options);
  harness.promo.takeAnswer({.status = 200, .response = body});
  // The promo and the promo alert: a new document (acted on, the picture download refused at the
  // closed port), then the same one again (the repeat step).
  for (RemoteDocument* document : {&app.promoImage->document(), &app.promoAlert->document()}) {
    document->takeAnswer({.status = 200, .response = body});
    document->takeAnswer({.status = 200, .response = body});
  }
  // Nothing is stepped, so no picture download ever leaves the machine; the alerts go unanswered.
  while (const platform::Alert* shown = app.alerts.shown()) app.alerts.cancel(shown->id);
  return 0;
}
