#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ads/banner_ads.hpp"
#include "ads/mediation_area.hpp"
#include "ads/revmob_link.hpp"
#include "app/app_config.hpp"
#include "foundation/console.hpp"
#include "foundation/options.hpp"
#include "foundation/property_bag.hpp"
#include "foundation/screen_metrics.hpp"
#include "foundation/texts.hpp"
#include "foundation/ui_context.hpp"
#include "game/game_context.hpp"
#include "game/game_state.hpp"
#include "game/module_calls.hpp"
#include "game/script/game_layers.hpp"
#include "notifications/notification_schedule.hpp"
#include "platform/audio/audio.hpp"
#include "platform/native/alerts.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/services/analytics_services.hpp"
#include "platform/services/compose_sheets.hpp"
#include "platform/services/local_notifications.hpp"
#include "platform/services/notification_center.hpp"
#include "platform/services/push_service.hpp"
#include "platform/services/social_service.hpp"

namespace glyphtale {

class BonusCoins;
class DevTools;
class FbHelper;
class ShareHelpers;
class GameScript;
class GetMoreHints;
class InfoScreen;
class JsonFiles;
class LanguageMenu;
class AppPictures;
class MoreCarousel;
class PushActions;
class ScheduledNotifications;
class Loader;
class PromoAlert;
class PromoImage;
class RatingPrompt;
class RewardToast;
class SaveStore;
class Sound;
class StatusToast;
class TouchBlocker;
class UsageEvents;
class Vendrix;
class VungleVideo;

// The composition root of one run of the game: it owns the runtime, the settings and one object
// per module, and wires them together. Constructing it runs the start-up of the foundation in
// order: the include step (screen metrics, preferences, texts and language) and the options
// module (settings, analytics, console, and the modules of the load table). Only the program's
// entry and the tests use it; the modules get what they use through their constructors or the
// game's context.
class App {
  // First, so that everything below can be built from them.
  AppConfig config_;
  std::unique_ptr<platform::Runtime> ownRuntime_;
  std::unique_ptr<platform::Audio> ownAudio_;
  std::unique_ptr<platform::Alerts> ownAlerts_;
  platform::DeviceState ownDeviceState_{};
  std::unique_ptr<platform::UrlOpener> ownUrls_;
  std::unique_ptr<platform::NotificationCenter> ownNotifications_;

 public:
  // On a device the start-up asks for a rating after this long, on every n-th start.
  static constexpr double kRatingCheckDelayMs = 400.0;
  static constexpr int kRatingCheckEvery = 7;

  explicit App(AppConfig config = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  const AppConfig& config() const { return config_; }
  const DeviceProfile& device() const { return config_.device; }
  // The modules of the load table, in the order they were loaded.
  const std::vector<std::string_view>& loadedModules() const { return loadedModules_; }

  // Declared in start-up order, which is also the order they are built in. The runtime and audio
  // are the App's own, or the host's.
  platform::Runtime& runtime;
  platform::Audio& audio;
  platform::Alerts& alerts;
  platform::DeviceState& deviceState;
  platform::UrlOpener& urls;
  // The game script's first steps, before the include step: the background and the layers.
  GameLayers layers;
  Console console;
  std::shared_ptr<platform::GameAnalytics> gameAnalytics;
  std::shared_ptr<platform::SessionAnalytics> analytics;
  // The platform's social network and compose sheets.
  std::shared_ptr<platform::SocialService> social;
  std::shared_ptr<platform::ComposeSheets> sheets;
  // Notifications shown to the player and not yet opened (the App's own, or the host's); the
  // platform's local notifications and push plugin post into it.
  platform::NotificationCenter& notificationCenter;
  std::shared_ptr<platform::LocalNotifications> localNotifications;
  std::shared_ptr<platform::PushService> push;
  ScreenMetrics metrics;
  PropertyBag propertyBag;
  Texts lang;
  // The platform's ads service; after the texts, which its house ads speak.
  std::shared_ptr<platform::AdsService> ads;

 private:
  Options options_;

 public:
  // Filled once by the options module; read-only from then on.
  const Options& options;
  std::unique_ptr<RewardToast> toast;

  // Modules of the load table.
  std::unique_ptr<Sound> sound;
  // What the shared builders (buttons, plates, effects, text layout) work with.
  UiContext ui;
  std::unique_ptr<UsageEvents> events;
  std::unique_ptr<JsonFiles> jsonFiles;
  // The switch that blocks every touch (`touch`), the busy overlay and the status toast.
  std::unique_ptr<TouchBlocker> touch;
  std::unique_ptr<Loader> loader;
  std::unique_ptr<StatusToast> statusToast;
  // The icons of the maker's apps, shared by the carousel and the more-apps screen.
  std::unique_ptr<AppPictures> appPictures;
  std::unique_ptr<MoreCarousel> carousel;
  std::unique_ptr<LanguageMenu> language;
  std::unique_ptr<InfoScreen> infoScreen;
  std::unique_ptr<RatingPrompt> rating;
  std::unique_ptr<PromoImage> promoImage;
  std::unique_ptr<PromoAlert> promoAlert;
  std::unique_ptr<VungleVideo> vungle;
  // `triggerPush` ("t_pushgamethrive").
  std::unique_ptr<PushActions> pushActions;
  std::unique_ptr<SaveStore> db;
  std::unique_ptr<BonusCoins> bonusCoins;
  // The get-more-hints menu with the free-hint actions; installed as `calls.hintShop`.
  std::shared_ptr<GetMoreHints> hintsMenu;
  // `fbHelper` and the share helpers; shared, as their answers hold them weakly.
  std::shared_ptr<FbHelper> fbHelper;
  std::shared_ptr<ShareHelpers> shareHelpers;
  // Test builds only.
  std::unique_ptr<DevTools> devTools;
  // The second full-screen SDK's glue as the mediation calls it; does nothing until it is built.
  std::shared_ptr<RevMobLink> revmob = std::make_shared<RevMobLink>();
  // The ad mediation, when the build names its configuration (`options.adUrl`).
  std::shared_ptr<Vendrix> mediation;
  // The mediation as a screen that covers it sees it; nullptr in a run without one.
  std::shared_ptr<MediationArea> mediationArea() const;
  // The local-notification list ("content_notifications") and its schedule.
  std::vector<ScheduleEntry> notificationSchedule;
  std::unique_ptr<ScheduledNotifications> scheduledNotifications;

  // Started by the game's start-up (startBannerAds).
  BannerAds banner;
  // The game's run state, and the modules installed for it.
  GameState gameState;
  ModuleCalls calls;
  // What the game's screens and modules work with; built once the load table has run.
  GameContext& gameContext() { return *gameContext_; }

 private:
  std::unique_ptr<GameContext> gameContext_;

 public:
  // The game script, from its steps after the include step on (startGame); last, so that it goes
  // first.
  std::unique_ptr<GameScript> game;

  // The reward toast, which the save store shows for every gain that is not silent.
  void showPurchasePopup(std::string_view type, std::optional<int> amount);

 private:
  friend void loadModules(App& app);

  void runOptionsModule();
  void buildGameContext();
  void startAnalytics();
  void startUpCalls();
  // Takes back the timers and the poller the App left on the runtime.
  void releaseRuntime();

  std::vector<std::string_view> loadedModules_;
  // What the App left on the runtime, taken back when it goes (a host's runtime outlives it).
  std::optional<platform::PollerId> audioPoller_;
  platform::TimerHandle analyticsFlush_;
  platform::TimerHandle bonusCheck_;
  platform::TimerHandle ratingCheck_;
};

// Loads every module of the load table into the app, in the table's order.
void loadModules(App& app);

// Builds the game script into the app (`app.game`) and runs its start-up.
void startGame(App& app);

}  // namespace glyphtale
