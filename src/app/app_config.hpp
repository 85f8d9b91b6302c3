#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/build_kind.hpp"
#include "foundation/build_settings.hpp"
#include "foundation/console.hpp"
#include "foundation/device_profile.hpp"
#include "foundation/fill_options.hpp"
#include "foundation/options.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/native/alerts.hpp"
#include "platform/native/device_state.hpp"
#include "platform/native/url_opener.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/services/ads_desktop.hpp"
#include "platform/services/ads_service.hpp"
#include "platform/services/analytics_services.hpp"
#include "platform/services/compose_sheets.hpp"
#include "platform/services/local_notifications.hpp"
#include "platform/services/notification_center.hpp"
#include "platform/services/push_service.hpp"
#include "platform/services/social_desktop.hpp"
#include "platform/services/social_service.hpp"

namespace glyphtale {

// A runtime, audio and alerts that a backend owns and drives, for an App that runs on them
// instead of its own.
struct AppHost {
  platform::Runtime* runtime = nullptr;
  platform::Audio* audio = nullptr;
  platform::Alerts* alerts = nullptr;
  // The phone's system UI state (badge, idle timer, status bar) and where links go.
  platform::DeviceState* deviceState = nullptr;
  platform::UrlOpener* urls = nullptr;
  // Where the notifications that fall due or arrive are shown to the player.
  platform::NotificationCenter* notifications = nullptr;
};

// Everything an App is started with: the build, the device, the runtime's folders and clock,
// the build's settings, and where secrets, console lines and analytics go.
struct AppConfig {
  BuildKind build = BuildKind::Release;
  DeviceProfile device{};
  // The App's own runtime; not used with a host.
  platform::RuntimeOptions runtime{};
  AppHost host{};
  BuildSettings settings{};
  EnvironmentLookup environment = systemEnvironment;
  Console::Sink console = platform::logLine;
  // Unset: the desktop services, which keep their events in the documents folder.
  std::shared_ptr<platform::SessionAnalytics> sessionAnalytics{};
  std::shared_ptr<platform::GameAnalytics> gameAnalytics{};
  // Unset: the desktop house ads, which behave as `desktopAds` says.
  std::shared_ptr<platform::AdsService> ads{};
  platform::DesktopAdsSettings desktopAds{};
  // Unset: the desktop client of the social host, with these settings (its host comes from
  // `settings.socialNetworkHost`).
  std::shared_ptr<platform::SocialService> social{};
  platform::DesktopSocialSettings desktopSocial{};
  // Unset: the desktop compose sheets.
  std::shared_ptr<platform::ComposeSheets> sheets{};
  // Unset: the desktop local notifications and push plugin (the latter only with
  // `settings.pushHost`).
  std::shared_ptr<platform::LocalNotifications> localNotifications{};
  std::shared_ptr<platform::PushService> push{};
  // The local notification the player opened to start the game (a launch argument).
  std::optional<std::string> launchNotification{};
  // What plays the App's own sounds; unset: a silent recorder on the run's clock.
  std::function<std::shared_ptr<platform::AudioDevice>(const platform::Clock&)> audioDevice{};
  // Changes the filled settings before any module reads them (tools and tests).
  std::function<void(Options&)> adjustOptions{};
  // How often the analytics services send what they have batched.
  double analyticsFlushMs = 30'000.0;
};

}  // namespace glyphtale
