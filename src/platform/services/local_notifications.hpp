#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/services/notification_event.hpp"

namespace glyphtale::platform {

// A local notification waiting for its time.
struct PendingNotification {
  std::string id{};
  // Wall-clock seconds at which it falls due.
  double dueAt = 0.0;
  LocalNotification notification{};
};

// The platform's local notifications: scheduled after a number of seconds, cancelled all at
// once, and delivered to the listener when the player opens one.
class LocalNotifications {
 public:
  using Listener = std::function<void(const NotificationEvent&)>;

  virtual ~LocalNotifications() = default;
  virtual void schedule(double seconds, LocalNotification notification) = 0;
  virtual void cancelAll() = 0;
  virtual std::vector<PendingNotification> pending() const = 0;
  // Opened notifications go here; one that started the app, or was opened before a listener
  // was set, is delivered as soon as one is.
  virtual void setListener(Listener listener) = 0;
};

}  // namespace glyphtale::platform
