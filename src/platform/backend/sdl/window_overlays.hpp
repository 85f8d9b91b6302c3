#pragma once

#include <memory>

#include "platform/backend/sdl/alert_overlay.hpp"
#include "platform/backend/sdl/notification_banner.hpp"

namespace glyphtale::platform {

// What the engine itself draws over the app, in one tree: the alert's dialog and, above it, the
// notification banner (where the window draws one).
class WindowOverlays {
 public:
  WindowOverlays(AlertOverlay& alert, NotificationBanner* banner)
      : alert_(alert), banner_(banner) {}

  // Both as they stand now; nullptr when neither shows.
  const Group* sync();

  AlertOverlay& alert() { return alert_; }
  // nullptr where the desktop shows the notifications.
  NotificationBanner* banner() { return banner_; }

 private:
  AlertOverlay& alert_;
  NotificationBanner* banner_;
  std::shared_ptr<Group> root_ = Group::create();
};

}  // namespace glyphtale::platform
