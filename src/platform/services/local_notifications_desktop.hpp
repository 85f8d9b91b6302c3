#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/native/device_state.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/services/local_notifications.hpp"
#include "platform/services/notification_center.hpp"

namespace glyphtale::platform {

struct DesktopLocalNotificationSettings {
  // In the documents folder; rewritten whole on every change.
  std::string scheduleFile = "notifications.json";
  // The id of a notification the player opened to start the game (a launch argument).
  std::optional<std::string> launchedBy{};
  // The title of shown notifications.
  std::string title{};
};

// Local notifications of the desktop: the schedule lives in a file, so that what falls due
// while the game is closed is offered at the next start. While the game runs a notification
// that falls due is shown through the notification center and sets the icon's badge; opening it
// delivers it to the listener.
class DesktopLocalNotifications : public LocalNotifications {
 public:
  DesktopLocalNotifications(Runtime& runtime, DeviceState& device, NotificationCenter& center,
                            DesktopLocalNotificationSettings settings = {});
  ~DesktopLocalNotifications() override;
  DesktopLocalNotifications(const DesktopLocalNotifications&) = delete;
  DesktopLocalNotifications& operator=(const DesktopLocalNotifications&) = delete;

  void schedule(double seconds, LocalNotification notification) override;
  void cancelAll() override;
  std::vector<PendingNotification> pending() const override { return pending_; }
  void setListener(Listener listener) override;

 private:
  void load();
  void save() const;
  void showDue();
  void deliver(NotificationEvent event);

  Runtime& runtime_;
  DeviceState& device_;
  NotificationCenter& center_;
  DesktopLocalNotificationSettings settings_;
  std::vector<PendingNotification> pending_;
  // Opened before anyone listened (the launch notification among them).
  std::vector<NotificationEvent> waiting_;
  std::vector<std::uint64_t> shownIds_;
  Listener listener_{};
  PollerId poller_{};
};

}  // namespace glyphtale::platform
