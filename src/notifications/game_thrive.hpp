#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "foundation/device_profile.hpp"
#include "notifications/game_thrive_settings.hpp"
#include "notifications/json_poster.hpp"
#include "notifications/push_actions.hpp"
#include "platform/native/url_opener.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/services/notification_event.hpp"

namespace glyphtale {

struct GameThriveContext {
  platform::Runtime* runtime = nullptr;
  platform::UrlOpener* urls = nullptr;
  PushActions* push = nullptr;
  const DeviceProfile* device = nullptr;
  // The service's REST endpoint, up to and without "api/v1/".
  std::string restHost{};
};

// The app's own client of the push service: it registers the device as a player (or reports a
// later run of it), tags the player, reports each opened notification once, opens a
// notification's link and hands the notification on to `triggerPush`. Its settings live in
// "GameThrive.db" in the documents folder.
class GameThrive {
 public:
  using Callback = std::function<void(const std::string& alert, const nlohmann::json& data)>;
  static constexpr double kRegisterDelayMs = 2000.0;

  explicit GameThrive(GameThriveContext context);
  ~GameThrive();
  GameThrive(const GameThrive&) = delete;
  GameThrive& operator=(const GameThrive&) = delete;

  // `launch` is the notification that started the app, if any.
  void handleLaunchArgs(const std::optional<platform::NotificationEvent>& launch,
                        const std::string& appId, Callback callback);
  void notificationListener(const platform::NotificationEvent& event, const Callback& callback);
  void tagPlayer(const std::string& key, const std::string& value);
  void tagPlayerWithTable(const nlohmann::json& tags);

  const GameThriveSettings& settings() const { return settings_; }
  bool registered() const { return registered_; }

 private:
  void registerPlayer(const std::string& token);
  nlohmann::json registrationRecord(const std::string& token) const;
  std::string url(const std::string& path) const;

  GameThriveContext ctx_;
  GameThriveSettings settings_;
  JsonPoster poster_;
  std::string appId_;
  platform::TimerHandle registerTimer_{};
  bool underWay_ = false;
  bool registered_ = false;
  bool registeredWithToken_ = false;
  // A token that came while a registration without one waited for its answer.
  std::optional<std::string> heldToken_{};
};

// Seconds local time is ahead of UTC now.
long utcOffsetSeconds();

}  // namespace glyphtale
