#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/notification_banner.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/services/notification_center.hpp"

namespace glyphtale::platform {

// The center's notifications as the desktop's own, through the notification service on the
// session bus: each one posted is shown there, clicking it opens it in the center, and one
// opened elsewhere is closed there. The bus's answers arrive in the default GLib main context,
// which a poller of the runtime's step iterates without blocking, so everything happens on the
// event thread.
class DesktopNotifier {
 public:
  // nullptr when no session bus answers or no notification service is on it.
  static std::unique_ptr<DesktopNotifier> connect(NotificationCenter& center, Runtime& runtime,
                                                  const std::string& appName);
  ~DesktopNotifier();
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

 private:
  // One shown on the desktop, with what its click needs.
  struct Shown;

  DesktopNotifier(NotificationCenter& center, Runtime& runtime);
  void centerChanged();
  void poll();

  NotificationCenter& center_;
  Runtime& runtime_;
  ListenerList<void()>::Id listener_{};
  PollerId poller_{};
  std::map<std::uint64_t, std::unique_ptr<Shown>> shown_;
  std::uint64_t newestSeen_ = 0;
  // Clicked on the desktop; opened from the poller, outside the bus's callback.
  std::vector<std::uint64_t> clicked_;
};

// How a window shows its notifications: the desktop's where it has a notification service,
// else the window's own banner. Exactly one of the two is set.
struct NotificationDisplay {
  std::unique_ptr<DesktopNotifier> desktop;
  std::unique_ptr<NotificationBanner> banner;
};
NotificationDisplay chooseNotificationDisplay(NotificationCenter& center, Runtime& runtime,
                                              const std::string& appName);

}  // namespace glyphtale::platform
