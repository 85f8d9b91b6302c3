/*
 * Builds the parts of an App in a fixed order and leaves them in the App's own members, from which
 * later loaders take what they need. A pointer taken with get() is read while the loader runs, so
 * the module behind it must come earlier in the table. A lambda that captures the App looks the
 * part up when it is called, which is how a module reaches one that loads later, or the game. Some
 * loaders also fill app.calls, the interfaces through which the game and other modules reach them.
 * After the table come the two optional ad parts, which depend on the settings.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "ads/bonus_coins.hpp"
#include "ads/full_screen_rotation.hpp"
#include "ads/mediation/vendrix.hpp"
#include "ads/remote_ads.hpp"
#include "ads/revmob_helper.hpp"
#include "ads/vungle_video.hpp"
#include "app/app.hpp"
#include "app/module_contexts.hpp"
#include "devtools/dev_tools.hpp"
#include "foundation/json_files.hpp"
#include "foundation/language_menu.hpp"
#include "foundation/loader.hpp"
#include "foundation/save_store.hpp"
#include "foundation/sound.hpp"
#include "foundation/status_toast.hpp"
#include "foundation/touch_blockers.hpp"
#include "foundation/usage_events.hpp"
#include "game/script/game_script.hpp"
#include "notifications/notification_schedule.hpp"
#include "notifications/push_actions.hpp"
#include "notifications/scheduled_notifications.hpp"
#include "promotion/hints_menu.hpp"
#include "promotion/info_screen.hpp"
#include "promotion/more_apps.hpp"
#include "promotion/more_carousel.hpp"
#include "promotion/promo_alert.hpp"
#include "promotion/promo_image.hpp"
#include "promotion/rating_prompt.hpp"
#include "social/carrot_test_module.hpp"
#include "social/compose_panel.hpp"
#include "social/fb_helper.hpp"
#include "social/share_bar.hpp"
#include "social/share_helpers.hpp"
#include "social/social_module.hpp"

namespace glyphtale {
namespace {

// Comes before loadGeneral, which copies the sound pointer into app.ui; in the other order the UI
// context would hold null.
void loadSound(App& app) {
  app.sound = std::make_unique<Sound>(app.runtime, app.audio, app.options);
}

// The order inside matters: app.ui is filled before the touch blocker, loader and toast are made
// from it, and the events exist before JsonFiles, which takes them by dereference. Later loaders
// hand out &app.ui, so its fields have to be set by then.
void loadGeneral(App& app) {
  app.ui = {.runtime = &app.runtime,
            .options = &app.options,
            .lang = &app.lang,
            .metrics = &app.metrics,
            .propertyBag = &app.propertyBag,
            .console = &app.console,
            .sound = app.sound.get()};
  app.events = std::make_unique<UsageEvents>(app.options, app.analytics.get(), app.console);
  app.jsonFiles = std::make_unique<JsonFiles>(app.runtime.files(), app.console, *app.events);
  app.touch = std::make_unique<TouchBlocker>(app.ui);
  app.loader = std::make_unique<Loader>(app.ui);
  app.statusToast = std::make_unique<StatusToast>(app.ui);
}

// The share helpers load later; the bar is built when the screen opens.
void loadInfoScreen(App& app) {
  app.infoScreen = std::make_unique<InfoScreen>(
      InfoScreenContext{.ui = &app.ui,
                        .events = app.events.get(),
                        .createShareBar = [&app]() -> std::shared_ptr<platform::DisplayObject> {
                          // Asked each time a bar is wanted, not once at load: before
                          // loadShareHelpers has run the answer is null, and afterwards the same
                          // callback gives a real bar.
                          if (!app.shareHelpers) return nullptr;
                          return createShareBar(app.ui, *app.shareHelpers);
                        }});
}

void loadCarousel(App& app) {
  // The pictures come first because appListContext reads app.appPictures at once; swapped, the
  // carousel would be given a null pointer.
  app.appPictures = std::make_unique<AppPictures>(app.runtime);
  app.carousel = std::make_unique<MoreCarousel>(appListContext(app));
}

// Needs the events of loadGeneral, which it dereferences, and has to precede loadMoreApps, which
// takes the language menu's pointer at load.
void loadLanguageMenu(App& app) {
  app.language = std::make_unique<LanguageMenu>(app.ui, app.lang, *app.events);
}

// Shares the icons of the carousel; no run has the ad mediation yet, so nothing is hidden.
void loadMoreApps(App& app) {
  // The screens are fetched through a function because the game may not exist yet; until it does,
  // the result is null and the receiver has to allow for that. The language menu, in contrast, is
  // taken once, here.
  app.moreApps = std::make_unique<MoreApps>(MoreAppsContext{
      .apps = appListContext(app),
      .language = app.language.get(),
      .screens = [&app]() -> ScreenStack* { return app.game ? &app.game->screens() : nullptr; },
      .mediation = [&app] { return app.mediationArea(); }});
}

// The promotions the game calls, as far as their modules exist.
class PromotionCalls : public Promotions {
 public:
  // Keeps a reference to the App and finds the modules at each call. The promo picture and the
  // rating prompt are used unchecked because loadPromo creates both before it creates this object.
  // The alert, the carousel and the more-apps button are checked, so without their modules the
  // calls do nothing or return null.
  explicit PromotionCalls(App& app) : app_(app) {}
  void displayPromo() override { app_.promoImage->displayPromo(); }
  void showPromoAlert() override {
    if (app_.promoAlert) app_.promoAlert->showPromoAlert();
  }
  void offerRating(int every) override { app_.rating->offerRating(every); }
  bool promoImageIsShown() const override { return app_.promoImage->promoImageIsShown(); }
  std::shared_ptr<platform::DisplayObject> createCarousel() override {
    return app_.carousel ? app_.carousel->createCarousel() : nullptr;
  }
  std::shared_ptr<platform::DisplayObject> createMoreAppsButton() override {
    return app_.moreApps ? app_.moreApps->createMoreAppsButton() : nullptr;
  }

 private:
  App& app_;
};

// Passes the game's video calls on to a VungleVideo that it does not own. The App owns that object
// through app.vungle, so this adapter must not be called once app.vungle has been reset or
// replaced.
class VideoCalls : public RewardedVideo {
 public:
  explicit VideoCalls(VungleVideo& video) : video_(video) {}
  void showVungleAd(VideoOutcome outcome) override { video_.showVungleAd(std::move(outcome)); }
  void triggerVungle(VideoOutcome outcome, bool silent) override {
    video_.triggerVungle(std::move(outcome), silent);
  }

 private:
  VungleVideo& video_;
};

// `rateTheApp` of "t_rate" and `offerRating` of "t_promo" are one module here, with the promo
// picture; its rewards go to the save store, which loads later.
void loadPromo(App& app) {
  // Both modules are made before PromotionCalls is published at the end, since it uses them
  // without a check. loadPromoAlert and loadHintsMenu also rely on the rating prompt existing by
  // the time they run.
  app.rating = std::make_unique<RatingPrompt>(RatingContext{
      .ui = &app.ui, .events = app.events.get(), .urls = &app.urls, .state = &app.gameState});
  app.promoImage = std::make_unique<PromoImage>(
      PromoContext{.document = documentContext(app),
                   .ui = &app.ui,
                   .urls = &app.urls,
                   .state = &app.gameState,
                   .payReveals =
                       [&app](int amount) {
                         // The save store loads further down the table, so it is looked up at
                         // payment time. Reveals paid while there is no store are not kept for
                         // later.
                         if (app.db) app.db->changeReveals(amount);
                       },
                   .revMob = [&app]() -> RevMobLink* { return app.revMob.get(); }});
  app.calls.promotions = std::make_shared<PromotionCalls>(app);
}

// Takes the rating prompt's pointer directly, so its row has to stay below the one for loadPromo.
// The app code and the web address are likewise read once, at load.
void loadPromoAlert(App& app) {
  app.promoAlert = std::make_unique<PromoAlert>(
      PromoAlertContext{.document = documentContext(app),
                        .alerts = &app.alerts,
                        .urls = &app.urls,
                        .rating = app.rating.get(),
                        .appCode = app.options.tovraneID,
                        .lang = &app.lang,
                        .makerWebAddress = app.config().settings.makerWebAddress});
}

// The ads, loader and toast pointers are fixed here, while the banner's admob part is asked for at
// each use and may be null. The adapter is made last because it binds a reference to the finished
// video module.
void loadVideo(App& app) {
  app.vungle = std::make_unique<VungleVideo>(
      VungleVideoContext{.ui = &app.ui,
                         .ads = app.ads.get(),
                         .loader = app.loader.get(),
                         .statusToast = app.statusToast.get(),
                         .admob = [&app] { return app.banner.admob.get(); }});
  app.calls.video = std::make_shared<VideoCalls>(*app.vungle);
}

// Dereferences app.rating, so loadPromo must have run. The game context is fetched only when the
// menu needs it, and that lookup has no fallback, so the menu has to wait for a game.
// app.hintsMenu and app.calls.hintShop share ownership of one object.
void loadHintsMenu(App& app) {
  app.hintsMenu = std::make_shared<GetMoreHints>(
      [&app]() -> GameContext& { return app.gameContext(); }, *app.rating,
      [&app](std::string_view type, std::optional<int> amount) {
        app.showPurchasePopup(type, amount);
      });
  app.calls.hintShop = app.hintsMenu;
}

// `triggerPush` exists on every platform; off Android the push plugin is handed the app id and
// the handler, which it also calls for the notification that started the app.
void loadPushHandling(App& app) {
  // The save store loads one row later, hence a function for `db` that gives null until then.
  // `away` is false while there is no game, because the lifecycle is asked only once app.game
  // exists.
  app.pushActions = std::make_unique<PushActions>(PushActionsContext{
      .timers = &app.runtime.timers(),
      .alerts = &app.alerts,
      .urls = &app.urls,
      .options = &app.options,
      .lang = &app.lang,
      .events = app.events.get(),
      .sound = app.sound.get(),
      .calls = &app.calls,
      .db = [&app] { return app.db.get(); },
      .rateTheApp = [&app](std::string_view source) { app.rating->rateTheApp(source); },
      .away = [&app] { return app.game && app.game->lifecycle().pushItWasSuspended(); }});
  // Only the start of the plugin is skipped here. The push actions already exist on every
  // platform, and loadScheduledNotifications takes their pointer.
  if (app.metrics.isAndroid || !app.push) return;
  // Comes after the push actions are made, because the plugin may call the handler for the
  // notification that opened the app. A missing app id is passed on as an empty string, and the
  // handler ignores its third argument.
  app.push->start(
      app.options.pushIDGameThrive.value_or(""),
      [&app](const std::string& message, const nlohmann::json& data, const std::string&) {
        if (app.pushActions) app.pushActions->didReceiveRemoteNotification(message, data);
      });
}

// Prepares the list that loadScheduledNotifications passes on, so this row has to come first;
// which list it is depends on whether this is a release build.
void loadNotificationList(App& app) {
  app.notificationSchedule = localNotifications(app.options.releaseBuild);
}

// Here the save store and the push actions are taken as plain pointers, not looked up later as in
// loadPushHandling. Moving this row above either of theirs would fix a null pointer in the context
// for good.
void loadScheduledNotifications(App& app) {
  app.scheduledNotifications = std::make_unique<ScheduledNotifications>(
      ScheduledNotificationsContext{.notifications = app.localNotifications.get(),
                                    .db = app.db.get(),
                                    .lang = &app.lang,
                                    .events = app.events.get(),
                                    .push = app.pushActions.get()},
      app.notificationSchedule);
}

// Reads the wall clock once, as the store is created. Rows that take app.db with get(), such as
// the bonus coins, the fbHelper and the scheduled notifications, have to stay below this one.
void loadSaveStore(App& app) {
  app.db = std::make_unique<SaveStore>(
      app.runtime.files(), app.options, app.lang, app.runtime.random(), *app.events,
      [&app](std::string_view type, std::optional<int> amount) {
        app.showPurchasePopup(type, amount);
      },
      app.runtime.wallSeconds());
  // Told once a run, after the start-up has built the screen that the notice shows over.
  app.db->setSaveFailureListener([&app] {
    // A delay of 0 hands the notice to the timers instead of showing it inside the listener. The
    // toast is looked up when the timer fires.
    app.runtime.timers().after(
        0.0, [&app] { app.statusToast->showStatus(app.lang.get("save_failed")); });
  });
}

// Captures the save store's pointer at load, so it must follow loadSaveStore.
void loadBonusCoins(App& app) {
  app.bonusCoins = std::make_unique<BonusCoins>(BonusCoinsContext{.document = documentContext(app),
                                                                  .db = app.db.get(),
                                                                  .options = &app.options,
                                                                  .lang = &app.lang});
}

// Loaded only when releaseBuild is false, so other code has to expect app.devTools to be null. The
// catalogue belongs to the game and is null until there is one.
void loadDevTools(App& app) {
  app.devTools = std::make_unique<DevTools>(
      DevToolsContext{.runtime = &app.runtime,
                      .console = &app.console,
                      .options = &app.options,
                      .lang = &app.lang,
                      .metrics = &app.metrics,
                      .content = [&app]() -> const ContentCatalogue* {
                        return app.game ? &app.game->content.catalogue : nullptr;
                      }});
}

// Takes the toast and the save store by pointer, so both must be loaded. It is a shared pointer
// because the SocialModule made in loadShareHelpers keeps it as well.
void loadFbHelper(App& app) {
  app.fbHelper = std::make_shared<FbHelper>(
      FbHelperContext{.social = app.social.get(),
                      .files = &app.runtime.files(),
                      .options = &app.options,
                      .lang = &app.lang,
                      .events = app.events.get(),
                      .statusToast = app.statusToast.get(),
                      .db = app.db.get(),
                      .makerWebAddress = app.config().settings.makerWebAddress,
                      .composePanel = [&app](ComposeRequest request) {
                        // With a game, the player gets the panel. Without one, the offered message
                        // is posted unchanged, and a request that has no post function is dropped.
                        if (app.game) {
                          showComposePanel(app.gameContext(), std::move(request));
                        } else if (request.post) {
                          // Nothing to draw it over yet: the message goes as it was offered.
                          request.post(request.message);
                        }
                      }});
}

void loadShareHelpers(App& app) {
  app.shareHelpers = std::make_shared<ShareHelpers>(
      ShareHelpersContext{.social = app.social.get(),
                          .sheets = app.sheets.get(),
                          .options = &app.options,
                          .lang = &app.lang,
                          .events = app.events.get(),
                          .statusToast = app.statusToast.get(),
                          .jsonFiles = app.jsonFiles.get(),
                          .makerWebAddress = app.config().settings.makerWebAddress,
                          .isAndroid = app.metrics.isAndroid});
  // Copies both shared pointers, so loadFbHelper must have run before, or the module would keep a
  // null helper. The game context is given as a pointer, null until a game exists, so the social
  // module can be made first.
  app.calls.social = std::make_shared<SocialModule>(
      app.fbHelper, app.shareHelpers,
      [&app]() -> GameContext* { return app.game ? &app.gameContext() : nullptr; });
}

// The question about the promo picture goes through app.calls.promotions, which loadPromo sets,
// and is asked at each use, so the answer follows the picture as it opens and closes.
void loadRevMobHelper(App& app) {
  app.revMob = std::make_shared<RevMobHelper>(RevMobHelperContext{
      .ads = app.ads.get(),
      .metrics = &app.metrics,
      .console = &app.console,
      .regularIphoneScale = app.options.regularIphoneScale,
      .promoImageIsShown = [&app] { return app.calls.promotions->promoImageIsShown(); }});
}

// Takes the RevMob helper by pointer and therefore follows loadRevMobHelper. The silent video call
// passes an empty outcome and `silent` as true, so the rotation gets no outcome callback from it.
void loadInterstitials(App& app) {
  app.interstitials = std::make_unique<FullScreenRotation>(FullScreenRotationContext{
      .runtime = &app.runtime,
      .ads = app.ads.get(),
      .events = app.events.get(),
      .console = &app.console,
      .revMob = app.revMob.get(),
      .triggerVungleSilently = [&app] { app.calls.video->triggerVungle({}, true); },
      .promoImageIsShown = [&app] { return app.calls.promotions->promoImageIsShown(); }});
}

// Not a module of the table: a build set up for it has this loader in place of the fixed banner
// module, which the game's start-up then starts instead.
void loadRemoteAds(App& app) {
  // Runs after the whole table because it takes the RevMob helper and the rotation by pointer.
  // Language, menu state and ad plate are functions, so that a change during the run is seen. The
  // daily limit is stored as it arrives: an empty one replaces an earlier number.
  app.banner.remote = std::make_unique<RemoteAds>(RemoteAdsContext{
      .document = documentContext(app),
      .ads = app.ads.get(),
      .metrics = &app.metrics,
      .appCode = app.options.tovraneID,
      .language = [&app] { return app.lang.language(); },
      .menuInFront = [&app] { return app.gameState.shouldNotShowAdsOnLoad; },
      .adPlate = [&app] { return app.banner.adPlate; },
      .revMob = app.revMob.get(),
      .rotation = app.interstitials.get(),
      .dailyVideoLimit =
          [&app](std::optional<int> limit) { app.gameState.onlineDailyVideoWatchAmount = limit; }});
}

// Nothing starts the mediation but a configuration address: then it is set up from it, started
// and shown once the document arrives.
void loadMediation(App& app) {
  // With no address app.mediation stays null, so whoever uses it has to check.
  if (app.options.adUrl.empty()) return;
  app.mediation =
      std::make_shared<Vendrix>(VendrixContext{.runtime = &app.runtime,
                                               .urls = &app.urls,
                                               .revmob = app.revMob.get(),
                                               .metrics = &app.metrics,
                                               .device = &app.device(),
                                               .servers = app.config().settings.mediation});
  // The result arrives through a callback, so both the success flag and the pointer are tested
  // then: on a failure, or once the App has let go of the mediation, nothing is started. The start
  // comes before the first show.
  app.mediation->initFromUrl(app.options.adUrl, [&app](bool ok) {
    if (!ok || !app.mediation) return;
    app.mediation->start();
    app.mediation->show();
  });
}

// Reached only through loadModule, by the name \"t_carrot\"; loadModules never runs it, so
// app.carrotTest is otherwise left unset by this table.
void loadCarrotTest(App& app) {
  app.carrotTest = std::make_unique<CarrotTestModule>(
      CarrotTestContext{.runtime = &app.runtime,
                        .social = app.social.get(),
                        .options = &app.options,
                        .console = &app.console,
                        .host = app.config().settings.carrotHost});
}

// The loader is a plain function pointer, which lets the tables be constexpr; a loader therefore
// gets its data from the App, not from captures. A row without one would keep null and crash when
// called, so each row has to name its loader.
struct ModuleRow {
  std::string_view name;
  bool testBuildsOnly = false;
  void (*load)(App&) = nullptr;
};

// The framework modules in their load order; each runs its load-time code before the next one
// loads. A module joins the table, in its place, when it is built.
constexpr std::array kModuleTable{
    ModuleRow{.name = "t_sound", .load = loadSound},
    ModuleRow{.name = "t_general", .load = loadGeneral},
    ModuleRow{.name = "t_infoscreen", .load = loadInfoScreen},
    ModuleRow{.name = "t_morecarousel2", .load = loadCarousel},
    ModuleRow{.name = "t_language", .load = loadLanguageMenu},
    ModuleRow{.name = "t_moreapps", .load = loadMoreApps},
    ModuleRow{.name = "t_promo", .load = loadPromo},
    ModuleRow{.name = "t_alertpromo", .load = loadPromoAlert},
    ModuleRow{.name = "t_vungle2", .load = loadVideo},
    ModuleRow{.name = "t_pushgamethrive", .load = loadPushHandling},
    ModuleRow{.name = "t_db", .load = loadSaveStore},
    ModuleRow{.name = "t_bonuscoins", .load = loadBonusCoins},
    ModuleRow{.name = "t_coinsalert", .load = loadHintsMenu},
    ModuleRow{.name = "fbHelper", .load = loadFbHelper},
    ModuleRow{.name = "t_shareclass", .load = loadShareHelpers},
    ModuleRow{.name = "t_debug", .testBuildsOnly = true, .load = loadDevTools},
    ModuleRow{.name = "revmobhelper", .load = loadRevMobHelper},
    ModuleRow{.name = "t_interstitials", .load = loadInterstitials},
    ModuleRow{.name = "content_notifications", .load = loadNotificationList},
    ModuleRow{.name = "t_schedulednotifications", .load = loadScheduledNotifications},
};

// Modules that are not loaded at start, for a test to load.
constexpr std::array kLaterModules{
    ModuleRow{.name = "t_carrot", .load = loadCarrotTest},
};

}  // namespace

// Searches kLaterModules only. The first call with \"t_carrot\" loads it and returns true and a
// second returns false; \"t_db\" returns false even if it was never loaded, because it belongs to
// the start-up table.
bool loadModule(App& app, std::string_view name) {
  const auto row = std::find_if(kLaterModules.begin(), kLaterModules.end(),
                                [name](const ModuleRow& r) { return r.name == name; });
  if (row == kLaterModules.end() || std::find(app.loadedModules_.begin(), app.loadedModules_.end(),
                                              name) != app.loadedModules_.end()) {
    return false;
  }
  row->load(app);
  // Records the row's own name, which points to a literal, not the argument, whose text may belong
  // to a string the caller soon drops. It is added after the load, so a loader that throws leaves
  // no entry.
  app.loadedModules_.push_back(row->name);
  return true;
}

// Walks the table from top to bottom and notes each module once its loader has returned. In a
// release build \"t_debug\" is passed over and not noted, so loadedModules_ tells what was really
// loaded. The remote ads and the mediation are not noted there either.
void loadModules(App& app) {
  for (const ModuleRow& row : kModuleTable) {
    if (row.testBuildsOnly && app.options.releaseBuild) continue;
    row.load(app);
    app.loadedModules_.push_back(row.name);
  }
  // Stays below the loop, as the remote ads and the mediation both take the RevMob helper's
  // pointer.
  if (app.config().settings.remoteConfiguredAds) loadRemoteAds(app);
  // Not a module of the table: only a build that names the configuration has it.
  loadMediation(app);
}

}  // namespace glyphtale
