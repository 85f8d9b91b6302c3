/*
 * Builds one run of the game and takes it down again. Helper functions pick the services: one
 * supplied through the configuration wins, otherwise a desktop implementation is made, though push
 * may end up as none. The constructor binds these, sets the language and runs the options module,
 * in which settings are filled, analytics started, modules loaded, the game context built from
 * them and the first promo and bonus checks arranged. `startGame` is a separate, later call that
 * needs that context. Timers and the audio poller capture the App, so `releaseRuntime` withdraws
 * them on destruction and on a failed start.
 */
#include "app/app.hpp"

#include <utility>

#include "ads/ad_plate.hpp"
#include "ads/admob_ads.hpp"
#include "ads/bonus_coins.hpp"
#include "ads/mediation/vendrix.hpp"
#include "ads/vungle_video.hpp"
#include "devtools/dev_tools.hpp"
#include "foundation/fill_options.hpp"
#include "foundation/json_files.hpp"
#include "foundation/language_menu.hpp"
#include "foundation/loader.hpp"
#include "foundation/reward_toast.hpp"
#include "foundation/save_store.hpp"
#include "foundation/sound.hpp"
#include "foundation/status_toast.hpp"
#include "foundation/text_tables.hpp"
#include "foundation/touch_blockers.hpp"
#include "foundation/usage_events.hpp"
#include "game/puzzle/question_group.hpp"
#include "game/script/game_script.hpp"
#include "notifications/push_actions.hpp"
#include "notifications/scheduled_notifications.hpp"
#include "platform/audio/recording_audio_device.hpp"
#include "platform/services/analytics_desktop.hpp"
#include "platform/services/compose_desktop.hpp"
#include "platform/services/local_notifications_desktop.hpp"
#include "platform/services/push_desktop.hpp"
#include "platform/services/social_desktop.hpp"
#include "promotion/hints_menu.hpp"
#include "promotion/info_screen.hpp"
#include "promotion/more_carousel.hpp"
#include "promotion/promo_alert.hpp"
#include "promotion/promo_image.hpp"
#include "promotion/rating_prompt.hpp"
#include "social/fb_helper.hpp"
#include "social/share_helpers.hpp"

namespace glyphtale {
namespace {

platform::DesktopAnalyticsSettings desktopAnalytics(platform::Runtime& runtime,
                                                    const BuildSettings& settings) {
  return {.folder = runtime.files().root(platform::BaseFolder::Documents),
          .collectorUrl = settings.analyticsCollectorUrl};
}

// The desktop plugin's log callback holds the console by reference, so the console has to be built
// earlier and outlive the plugin; App declares `console` before `gameAnalytics`, which gives that
// order.
std::shared_ptr<platform::GameAnalytics> gameAnalyticsFor(const AppConfig& config,
                                                          platform::Runtime& runtime,
                                                          Console& console) {
  if (config.gameAnalytics) return config.gameAnalytics;
  return std::make_shared<platform::DesktopGameAnalytics>(
      &runtime.web(), runtime.clock(), desktopAnalytics(runtime, config.settings),
      [&console](std::string_view line) { console.print(line); });
}

std::shared_ptr<platform::SessionAnalytics> sessionAnalyticsFor(const AppConfig& config,
                                                                platform::Runtime& runtime) {
  if (config.sessionAnalytics) return config.sessionAnalytics;
  return std::make_shared<platform::DesktopSessionAnalytics>(
      &runtime.web(), runtime.clock(), desktopAnalytics(runtime, config.settings));
}

std::shared_ptr<platform::AdsService> adsFor(const AppConfig& config, platform::Runtime& runtime,
                                             const Texts& lang) {
  if (config.ads) return config.ads;
  platform::DesktopAdsSettings settings = config.desktopAds;
  // A lookup supplied in the configuration is kept. The default one holds `lang` by reference, so
  // the texts must outlive the service, and it looks a key up at each call, so a language chosen
  // after this point still counts.
  if (!settings.text) {
    settings.text = [&lang](std::string_view key) { return lang.get(key); };
  }
  return std::make_shared<platform::DesktopAds>(runtime, std::move(settings));
}

std::shared_ptr<platform::SocialService> socialFor(const AppConfig& config,
                                                   platform::Runtime& runtime,
                                                   platform::UrlOpener& urls) {
  if (config.social) return config.social;
  platform::DesktopSocialSettings settings = config.desktopSocial;
  // The build's host only fills a gap: a host named in `desktopSocial` stays. `settings` is a
  // copy, so the configuration keeps its own value.
  if (settings.host.empty()) settings.host = config.settings.socialNetworkHost;
  return std::make_shared<platform::DesktopSocial>(runtime, urls, std::move(settings));
}

std::shared_ptr<platform::ComposeSheets> sheetsFor(const AppConfig& config,
                                                   platform::Runtime& runtime,
                                                   platform::UrlOpener& urls) {
  if (config.sheets) return config.sheets;
  return std::make_shared<platform::DesktopComposeSheets>(runtime, urls,
                                                          config.settings.socialNetworkHost);
}

std::shared_ptr<platform::LocalNotifications> localNotificationsFor(
    const AppConfig& config, platform::Runtime& runtime, platform::DeviceState& device,
    platform::NotificationCenter& center) {
  if (config.localNotifications) return config.localNotifications;
  return std::make_shared<platform::DesktopLocalNotifications>(
      runtime, device, center,
      platform::DesktopLocalNotificationSettings{.launchedBy = config.launchNotification,
                                                 .title = "Glyphtale"});
}

// Without a push host there is nobody to register with: the plugin stays silent.
std::shared_ptr<platform::PushService> pushFor(const AppConfig& config, platform::Runtime& runtime,
                                               platform::NotificationCenter& center) {
  // A supplied service is used even when no push host is set; only the desktop one depends on the
  // host. Users of `App::push` must allow for nullptr.
  if (config.push) return config.push;
  if (config.settings.pushHost.empty()) return nullptr;
  return std::make_shared<platform::DesktopPush>(
      runtime, center,
      platform::DesktopPushSettings{.host = config.settings.pushHost, .title = "Glyphtale"});
}

// Null means that the host's object is used: the constructor binds its reference to the own object
// when there is one, else to the host's. The other `own...For` functions follow the same rule.
std::unique_ptr<platform::UrlOpener> ownUrlsFor(const AppConfig& config) {
  if (config.host.urls != nullptr) return nullptr;
  return std::make_unique<platform::UrlOpener>(std::make_shared<platform::RecordingUrlLauncher>());
}

std::unique_ptr<platform::Runtime> ownRuntimeFor(const AppConfig& config) {
  if (config.host.runtime != nullptr) return nullptr;
  return std::make_unique<platform::Runtime>(config.runtime);
}

// Called while App's `runtime` reference is not bound yet, as the owned objects are declared above
// it, so the caller works out the runtime itself and passes it in.
std::unique_ptr<platform::Audio> ownAudioFor(const AppConfig& config, platform::Runtime& runtime) {
  if (config.host.audio != nullptr) return nullptr;
  auto device = config.audioDevice
                    ? config.audioDevice(runtime.clock())
                    : std::make_shared<platform::RecordingAudioDevice>(runtime.clock());
  return std::make_unique<platform::Audio>(std::move(device), runtime.files());
}

std::unique_ptr<platform::Alerts> ownAlertsFor(const AppConfig& config) {
  if (config.host.alerts != nullptr) return nullptr;
  return std::make_unique<platform::Alerts>();
}

std::unique_ptr<platform::NotificationCenter> ownNotificationsFor(const AppConfig& config) {
  if (config.host.notifications != nullptr) return nullptr;
  return std::make_unique<platform::NotificationCenter>();
}

}  // namespace

// The include step: the game-analytics plugin, screen metrics and flags, the preferences bag
// and the texts with the language; then the options module.
App::App(AppConfig config)
    : config_(std::move(config)),
      ownRuntime_(ownRuntimeFor(config_)),
      ownAudio_(ownAudioFor(config_, ownRuntime_ ? *ownRuntime_ : *config_.host.runtime)),
      ownAlerts_(ownAlertsFor(config_)),
      ownUrls_(ownUrlsFor(config_)),
      ownNotifications_(ownNotificationsFor(config_)),
      runtime(ownRuntime_ ? *ownRuntime_ : *config_.host.runtime),
      audio(ownAudio_ ? *ownAudio_ : *config_.host.audio),
      alerts(ownAlerts_ ? *ownAlerts_ : *config_.host.alerts),
      deviceState(config_.host.deviceState ? *config_.host.deviceState : ownDeviceState_),
      urls(ownUrls_ ? *ownUrls_ : *config_.host.urls),
      layers(createGameLayers(runtime, deviceState)),
      // Release builds keep only printNow, from the first line on; test builds keep the console,
      // which is unbuffered.
      console(config_.console, config_.build == BuildKind::Release),
      gameAnalytics(gameAnalyticsFor(config_, runtime, console)),
      analytics(sessionAnalyticsFor(config_, runtime)),
      social(socialFor(config_, runtime, urls)),
      sheets(sheetsFor(config_, runtime, urls)),
      notificationCenter(ownNotifications_ ? *ownNotifications_ : *config_.host.notifications),
      localNotifications(localNotificationsFor(config_, runtime, deviceState, notificationCenter)),
      push(pushFor(config_, runtime, notificationCenter)),
      metrics(computeScreenMetrics(config_.device, runtime.stage().contentWidth(),
                                   runtime.stage().contentHeight())),
      propertyBag(PropertyBag::init(runtime.files(), console)),
      lang(builtInTextTables(), propertyBag, console),
      ads(adsFor(config_, runtime, lang)),
      options(options_) {
  // The timer handles and the poller id already hold their empty defaults here, so
  // `releaseRuntime` can run whichever step fails.
  try {
    // A host drives its own audio.
    if (ownAudio_) audioPoller_ = runtime.addPoller([this](double) { audio.update(); });
    lang.initiate({.isAndroid = metrics.isAndroid,
                   .localeLanguage = config_.device.localeLanguage,
                   .uiLanguage = config_.device.uiLanguage});
    runOptionsModule();
  } catch (...) {
    // A start-up that stops half-way leaves nothing behind that would call into this App.
    releaseRuntime();
    // Rethrown, as otherwise the half-built App would count as constructed. The destructor does
    // not run after a constructor throws, so the release above has to be called here; the members
    // are still destroyed.
    throw;
  }
}

// Defined here because the header only forward-declares the module classes, and destroying a
// `unique_ptr` needs the full type. The release comes before the members are destroyed, so the
// timers and the poller cannot reach one that is gone.
App::~App() {
  releaseRuntime();
}

// May run with only some of the handles set, as after a failed start or in the simulator, where no
// rating check is armed. The poller id is empty when a host drives the audio.
void App::releaseRuntime() {
  analyticsFlush_.cancel();
  bonusCheck_.cancel();
  ratingCheck_.cancel();
  if (audioPoller_) runtime.removePoller(*audioPoller_);
  audioPoller_.reset();
}

// The steps build on one another: analytics needs the keys in the options, the toast must be there
// before a module reports a gain, the context copies pointers out of the loaded modules, and the
// start-up calls go through `calls`, which is filled by then.
void App::runOptionsModule() {
  fillOptions(options_, config_.build, metrics.isAndroid, config_.settings, config_.environment);
  // The hook runs after the options are filled and before analytics and the modules read them, so
  // a change made here reaches both.
  if (config_.adjustOptions) config_.adjustOptions(options_);
  startAnalytics();
  // The desktop has no audio-session properties: the game's sounds mix with other apps' audio
  // as they are.
  analytics->start(options.analyticsID);
  toast = std::make_unique<RewardToast>(runtime, lang, options, metrics);
  loadModules(*this);
  buildGameContext();
  startUpCalls();
}

// A device starts the promo checks here once their modules exist, and asks for a rating a
// moment later; the simulator is silenced. The bonus actions are checked on both, once the whole
// start-up has run.
void App::startUpCalls() {
  if (config_.device.isSimulator()) {
    audio.setVolume(0.0);
  } else {
    // A device run needs `calls.promotions` to be installed by the load table. The two promo calls
    // run at once, the rating offer 400 ms later through the same member.
    calls.promotions->displayPromo();
    calls.promotions->showPromoAlert();
    ratingCheck_ = runtime.timers().after(
        kRatingCheckDelayMs, [this] { calls.promotions->offerRating(kRatingCheckEvery); });
  }
  // Looks `bonusCoins` up when the timer fires; a run without that module skips the check.
  bonusCheck_ = runtime.timers().after(BonusCoins::kStartDelayMs, [this] {
    if (bonusCoins) bonusCoins->checkOnlineBonusCoins();
  });
}

void App::startAnalytics() {
  gameAnalytics->init({.runInSimulator = true,
                       .isSimulator = config_.device.isSimulator(),
                       .submitSystemInfo = true,
                       .archiveEvents = true,
                       .debugMode = !options.releaseBuild,
                       .gameKey = options.gameAnalyticsKey,
                       .secretKey = options.gameAnalyticsSecretKey.reveal(),
                       .buildName = options.gameAnalyticsVersion,
                       .systemInfo = {{"platform", config_.device.platformName},
                                      {"platformVersion", config_.device.platformVersion},
                                      {"model", config_.device.model},
                                      {"appVersion", config_.device.appVersion}}});
  // Zero or a negative interval arms no timer, and the App then asks for no flush itself.
  // Otherwise one timer serves both plugins, and its handle is kept so that it can be cancelled
  // before the App goes.
  if (config_.analyticsFlushMs > 0.0) {
    analyticsFlush_ = runtime.timers().after(config_.analyticsFlushMs,
                                             [this] {
                                               analytics->flush();
                                               gameAnalytics->flush();
                                             },
                                             {.iterations = 0});
  }
}

// The game's view of this App: references to what the modules of the table made, and the puzzle
// screen as the category container's builder.
void App::buildGameContext() {
  // Modules are handed over as plain pointers that the App keeps owning. They are read once, here,
  // so replacing a module later would leave the old address in the context. The context is
  // declared after the modules and so is destroyed before them.
  gameContext_ =
      std::make_unique<GameContext>(GameContext{.runtime = runtime,
                                                .alerts = alerts,
                                                .deviceState = deviceState,
                                                .urls = urls,
                                                .gameAnalytics = gameAnalytics.get(),
                                                .ads = ads.get(),
                                                .device = config_.device,
                                                .options = options,
                                                .metrics = metrics,
                                                .lang = lang,
                                                .propertyBag = propertyBag,
                                                .console = console,
                                                .ui = ui,
                                                .layers = layers,
                                                .socialHost = config_.settings.socialHost,
                                                .sound = sound.get(),
                                                .events = events.get(),
                                                .jsonFiles = jsonFiles.get(),
                                                .loader = loader.get(),
                                                .statusToast = statusToast.get(),
                                                .language = language.get(),
                                                .db = db.get(),
                                                .bonusCoins = bonusCoins.get(),
                                                .state = gameState,
                                                .calls = calls,
                                                .banner = banner});
  // `ctx` refers to the heap object itself, not to the App's pointer. The function is stored in
  // that same object, so the context must not be moved or copied elsewhere and then used without
  // the original.
  gameContext_->newQuestionGroup = [&ctx = *gameContext_](const QuestionGroupSettings& settings,
                                                          std::function<void()> nextQuestion) {
    auto screen = newQuestionGroup(ctx, settings);
    screen->nextQuestion = std::move(nextQuestion);
    return screen;
  };
}

// Needs a fully constructed App, as the context is built in its constructor.
void startGame(App& app) {
  app.game = std::make_unique<GameScript>(app.gameContext());
  // Set between building and starting: code run by `start` can reach the script through the
  // context, while the script's constructor runs before the pointer is set.
  app.gameContext().game = app.game.get();
  app.game->start();
}

// Converts `Vendrix` to its `MediationArea` base, which needs the full class and so cannot be done
// in the header. The result shares ownership with the App.
std::shared_ptr<MediationArea> App::mediationArea() const {
  return mediation;
}

void App::showPurchasePopup(std::string_view type, std::optional<int> amount) {
  // The toast is made in `runOptionsModule`; a gain reported before that shows nothing.
  if (toast) toast->showPurchasePopup(type, amount);
}

}  // namespace glyphtale
