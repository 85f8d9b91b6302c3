/*
 * Declares the link between the local notification service, the saved flag that marks the schedule
 * as laid out, and the push actions.
 */
#pragma once

#include <vector>

#include "notifications/notification_schedule.hpp"
#include "notifications/push_actions.hpp"
#include "platform/services/local_notifications.hpp"

namespace glyphtale {

class SaveStore;
class Texts;
class UsageEvents;

// Plain pointers, not owned. They are used without null checks and must stay valid as long as the
// ScheduledNotifications object.
struct ScheduledNotificationsContext {
  platform::LocalNotifications* notifications = nullptr;
  SaveStore* db = nullptr;
  Texts* lang = nullptr;
  UsageEvents* events = nullptr;
  PushActions* push = nullptr;
};

// "t_schedulednotifications": lays the schedule out once per installation and hands every
// opened local notification to `triggerPush`.
class ScheduledNotifications {
 public:
  ScheduledNotifications(ScheduledNotificationsContext context, std::vector<ScheduleEntry> entries);
  ~ScheduledNotifications();
  // Not copyable, because the registered listener points to this one object.
  ScheduledNotifications(const ScheduledNotifications&) = delete;
  ScheduledNotifications& operator=(const ScheduledNotifications&) = delete;

  // The constructor already calls this; further calls do nothing while the flag is set.
  void scheduleNotifications();

 private:
  void opened(const platform::NotificationEvent& event);

  ScheduledNotificationsContext ctx_;
  std::vector<ScheduleEntry> entries_;
};

}  // namespace glyphtale
