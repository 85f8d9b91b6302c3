// Feeds the remote-document protocol what the outside world could send: a cached document, an
// answer and a control part, separated by NUL bytes (without a first NUL there is no cache;
// without a second, the switch and throttle are unset and the answer comes with status 200). The
// control part's first byte picks the stored switch, the throttle stamp and the answer's status.
// The bonus actions fetch the answer from a local server through the whole check (switch,
// throttle, request, cached-list form, the readers of the live document); the show-once form
// takes the same answer directly, and so do the promo and promo-alert modules, with their repeats
// from the cached document. The carousel list and the more-apps list take it directly too, over
// the same cache, and every reader of the list that comes into force reads it.

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "ads/bonus_coins.hpp"
#include "ads/bonus_document.hpp"
#include "ads/remote_document.hpp"
#include "app/app.hpp"
#include "platform/json/json_codec.hpp"
#include "platform/services/analytics_services.hpp"
#include "promotion/app_list.hpp"
#include "promotion/more_apps.hpp"
#include "promotion/more_carousel.hpp"
#include "promotion/promo_alert.hpp"
#include "promotion/promo_image.hpp"
#include "support/local_http_server.hpp"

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

// What the local server answers to every request, set per input.
struct Answer {
  std::mutex mutex;
  int status = 200;
  std::string body;
};

test_support::LocalHttpServer& startedServer(test_support::LocalHttpServer& server,
                                             Answer& answer) {
  server.server().Get(".*", [&answer](const httplib::Request&, httplib::Response& res) {
    const std::lock_guard lock(answer.mutex);
    res.status = answer.status;
    res.set_content(answer.body, "text/plain");
  });
  server.start();
  return server;
}

// One app for the whole run, over a folder of its own, with a local content server.
struct Harness {
  Harness()
      : folder(std::filesystem::temp_directory_path() /
               ("glyphtale-fuzz-" + std::to_string(::getpid()))),
        contentHost(startedServer(server, answer).url("")),
        app({.runtime = {.epochSeconds = 1'700'000'000.0,
                         .folders = {.resource = folder / "resources",
                                     .documents = folder / "documents",
                                     .temporary = folder / "tmp"}},
             .settings = {.contentHost = contentHost},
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

  // In this order: the server stops only after the app has let go of its requests.
  std::filesystem::path folder;
  Answer answer;
  test_support::LocalHttpServer server;
  std::string contentHost;
  App app;
  RemoteDocument promo;
};

// The control byte: bits 0-1 the switch, bits 2-3 the throttle stamp, bits 4-5 the status.
void applyControl(Harness& harness, unsigned char control) {
  PropertyBag& bag = harness.app.propertyBag;
  const double now = harness.app.runtime.wallSeconds();
  const std::array<std::optional<PropertyValue>, 4> switches{
      std::nullopt, PropertyValue(true), PropertyValue(false), PropertyValue("off")};
  const std::array<std::optional<PropertyValue>, 4> stamps{
      std::nullopt, PropertyValue(now), PropertyValue(now + 1e9), PropertyValue("soon")};
  const std::array<int, 4> statuses{200, 400, 404, 500};
  bag.setProperty("xcns", switches[control & 3U]);
  bag.setProperty("laststartxcns", stamps[(control >> 2U) & 3U]);
  const std::lock_guard lock(harness.answer.mutex);
  harness.answer.status = statuses[(control >> 4U) & 3U];
}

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

// The app lists as the carousel rows and the more-apps screen read them, on both platforms.
void readAppLists(const nlohmann::json* carousel, const nlohmann::json* moreApps, App& app) {
  for (const char* language : {"en", "fr"}) {
    for (const bool android : {false, true}) {
      if (carousel != nullptr && isActivatedFor(*carousel, app.options.tovraneID)) {
        for (const std::string& key :
             displayOrder(*carousel, orderChain(app.options.tovraneID, language))) {
          if (const nlohmann::json* entry = appEntry(*carousel, key)) {
            (void)carouselLink(*entry, language, android, "https://home");
            (void)listText(*entry, "name", language, "Quiz App");
            (void)iconAddress(*entry);
            (void)AppPictures::iconFile(key);
          }
        }
      }
      if (moreApps == nullptr) continue;
      const MoreAppsReading reading{
          .language = language, .appCode = app.options.tovraneID, .isAndroid = android};
      (void)moreAppsHeadline(*moreApps, reading);
      (void)moreAppsCaption(*moreApps, reading);
      (void)featuredKey(*moreApps, reading, app.runtime.random());
      (void)moreAppsBanner(*moreApps, reading);
      for (const MoreAppsEntry& entry : moreAppsEntries(*moreApps, reading)) {
        if (entry.entry != nullptr) (void)iconAddress(*entry.entry);
      }
    }
  }
}

constexpr std::array kCacheFiles{"bc.cfg",  "p.cfg",  "pc.cfg", "pa.cfg",
                                 "pac.cfg", "mc.cfg", "m.cfg"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness harness;
  App& app = harness.app;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto split = input.find('\0');
  const auto documents = platform::BaseFolder::Documents;
  if (split == std::string_view::npos) {
    for (const char* file : kCacheFiles) app.runtime.files().remove(file, documents);
  } else {
    // The cache is also what the promo and the promo alert repeat after a restart.
    for (const char* file : kCacheFiles) {
      app.runtime.files().write(file, documents, input.substr(0, split));
    }
  }
  std::string_view rest = split == std::string_view::npos ? input : input.substr(split + 1);
  const auto controlAt = split == std::string_view::npos ? rest.npos : rest.find('\0');
  const unsigned char control =
      controlAt + 1 < rest.size() ? static_cast<unsigned char>(rest[controlAt + 1]) : 0;
  const std::string body(rest.substr(0, controlAt));
  applyControl(harness, control);
  {
    const std::lock_guard lock(harness.answer.mutex);
    harness.answer.body = body;
  }

  RemoteDocument& bonus = app.bonusCoins->document();
  bonus.check();
  // The answer arrives in a later step; a step with a request in flight waits for it.
  for (int steps = 0; app.runtime.web().busy() && steps < 5000; ++steps) app.runtime.step(1);
  bonus.takeAnswer({.isError = true, .errorText = "offline"});
  readEverything(app.bonusCoins->bonusCoinsOnline(), app.options);
  harness.promo.takeAnswer({.status = 200, .response = body});
  // The promo and the promo alert: a new document (acted on, the picture download refused at the
  // closed port), then the same one again (the repeat step).
  for (RemoteDocument* document : {&app.promoImage->document(), &app.promoAlert->document()}) {
    document->takeAnswer({.status = 200, .response = body});
    document->takeAnswer({.status = 200, .response = body});
  }
  // The lists: a new document against the cache, then the same one again; neither has a
  // container or a button to draw into, so no icon is asked for.
  for (RemoteDocument* document :
       {&app.carousel->list().document(), &app.moreApps->list().document()}) {
    document->takeAnswer({.status = 200, .response = body});
    document->takeAnswer({.status = 200, .response = body});
  }
  readAppLists(app.carousel->list().inForce(), app.moreApps->list().inForce(), app);
  // The alerts go unanswered, so no link is opened, and the pictures those documents asked for are
  // never fetched: their addresses are the fuzzer's, and only this machine may be spoken to.
  while (const platform::Alert* shown = app.alerts.shown()) app.alerts.cancel(shown->id);
  app.runtime.web().cancelAll();
  return 0;
}
