#pragma once

#include <string>

#include "ads/banner_ads.hpp"
#include "foundation/console.hpp"
#include "foundation/device_profile.hpp"
#include "foundation/options.hpp"
#include "foundation/property_bag.hpp"
#include "foundation/screen_metrics.hpp"
#include "foundation/texts.hpp"
#include "foundation/ui_context.hpp"
#include "game/game_state.hpp"
#include "game/module_calls.hpp"
#include "game/progression/question_settings.hpp"
#include "game/script/game_layers.hpp"
#include "platform/native/alerts.hpp"
#include "platform/native/device_state.hpp"
#include "platform/native/url_opener.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/services/ads_service.hpp"
#include "platform/services/analytics_services.hpp"

namespace glyphtale {

class BonusCoins;
class GameScript;
class JsonFiles;
class LanguageMenu;
class Loader;
class SaveStore;
class Sound;
class StatusToast;
class UsageEvents;

// What the game's screens and modules work with: the engine's services, the settings, the
// modules of the foundation and the ads, the game's run state and the modules installed for it.
// The App builds it once its modules have loaded; none of it is owned here.
struct GameContext {
  platform::Runtime& runtime;
  platform::Alerts& alerts;
  platform::DeviceState& deviceState;
  platform::UrlOpener& urls;
  platform::GameAnalytics* gameAnalytics;
  platform::AdsService* ads;
  const DeviceProfile& device;
  const Options& options;
  const ScreenMetrics& metrics;
  Texts& lang;
  PropertyBag& propertyBag;
  Console& console;
  const UiContext& ui;
  GameLayers& layers;
  // The maker's site of the share pages that a win posts.
  std::string socialHost;

  Sound* sound;
  UsageEvents* events;
  JsonFiles* jsonFiles;
  Loader* loader;
  StatusToast* statusToast;
  LanguageMenu* language;
  SaveStore* db;
  BonusCoins* bonusCoins;

  GameState& state;
  ModuleCalls& calls;
  // Builds the puzzle screens of the category container; while it is unset the container shows
  // nothing in their place.
  NewQuestionGroup newQuestionGroup{};

  // Started by the game's start-up.
  BannerAds& banner;
  // The game script while it runs; unset for screens built on their own.
  GameScript* game = nullptr;
};

}  // namespace glyphtale
