#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace glyphtale::platform {

// One notification event of the platform, as the game's listeners get it: a local notification
// or a push ("remote") opened by the player, or the device's push token ("remoteRegistration").
struct NotificationEvent {
  std::string type = "local";
  std::string alert{};
  // The action data; an object, or null when the notification carries none.
  nlohmann::json custom = nullptr;
  // "remoteRegistration" only.
  std::string token{};
  // The notification was opened to start the app: the player was away.
  bool startedApp = false;
};

// What a local notification is scheduled with.
struct LocalNotification {
  std::string alert{};
  int badge = 1;
  std::string sound = "sound.mp3";
  nlohmann::json custom = nlohmann::json::object();
};

}  // namespace glyphtale::platform
