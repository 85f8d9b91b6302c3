#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/group.hpp"
#include "platform/display/text_measurer.hpp"
#include "platform/services/notification_center.hpp"
#include "platform/time/clock.hpp"

namespace glyphtale::platform {

// What a notification's title or alert shows of a sender's text: valid UTF-8 with control
// characters as spaces, cut to a few lines' worth.
std::string notificationLine(std::string_view text);

// The newest notification posted to the center, as a banner drawn over the window where the
// desktop has no notification service of its own: it slides in at the top, a tap opens it, and
// after a few seconds it slides away by itself (the notification stays in the center). It is its
// own little tree, like the alert's, timed on the run's clock.
class NotificationBanner {
 public:
  static constexpr double kSlideMs = 250.0;
  // Fully in, between the two slides.
  static constexpr double kStayMs = 4000.0;

  NotificationBanner(NotificationCenter& center, const Clock& clock,
                     std::shared_ptr<const TextMeasurer> measurer, double contentWidth);
  ~NotificationBanner();
  NotificationBanner(const NotificationBanner&) = delete;
  NotificationBanner& operator=(const NotificationBanner&) = delete;

  // The banner where it stands now; nullptr when none shows.
  const std::shared_ptr<Group>& sync();
  // Whether the shown banner lies under a content point.
  bool contains(Point content) const;
  // Opens the notification the banner shows and takes the banner away; false when none shows.
  bool open();
  // The notification shown, 0 when none.
  std::uint64_t showing() const { return showing_; }

 private:
  void centerChanged();
  void build(const ShownNotification& notification);
  void hide();

  NotificationCenter& center_;
  const Clock& clock_;
  std::shared_ptr<const TextMeasurer> measurer_;
  double width_;
  ListenerList<void()>::Id listener_;
  std::shared_ptr<Group> root_;
  std::shared_ptr<DisplayObject> panel_;
  double height_ = 0.0;
  std::uint64_t showing_ = 0;
  std::uint64_t newestSeen_ = 0;
  double shownAt_ = 0.0;
};

}  // namespace glyphtale::platform
