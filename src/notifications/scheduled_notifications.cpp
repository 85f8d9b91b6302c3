/*
 * Lays out the local notifications on construction, unless the saved flag says it was done, and
 * listens for as long as the object lives. An opened notification is tracked and passed to
 * triggerPush, which decides about the alert.
 */
#include "notifications/scheduled_notifications.hpp"

#include <utility>

#include "foundation/save_store.hpp"
#include "foundation/texts.hpp"
#include "foundation/usage_events.hpp"

namespace glyphtale {
namespace {

constexpr std::string_view kScheduledFlag = "notifications_scheduled";

}  // namespace

ScheduledNotifications::ScheduledNotifications(ScheduledNotificationsContext context,
                                               std::vector<ScheduleEntry> entries)
    : ctx_(context), entries_(std::move(entries)) {
  ctx_.notifications->setListener(
      [this](const platform::NotificationEvent& event) { opened(event); });
  scheduleNotifications();
}

ScheduledNotifications::~ScheduledNotifications() {
  // The listener captures this object, so it is taken off before the object goes.
  ctx_.notifications->setListener({});
}

void ScheduledNotifications::scheduleNotifications() {
  if (ctx_.db->isUnlocked(kScheduledFlag)) return;
  // Clearing first keeps a repeated layout from doubling entries.
  ctx_.notifications->cancelAll();
  for (const ScheduleEntry& entry : entries_) {
    ctx_.notifications->schedule(
        static_cast<double>(entry.time),
        {.alert = ctx_.lang->get(entry.message),
         .badge = entry.badge.value_or(1),
         .sound = entry.sound.value_or("sound.mp3"),
         .custom = entry.custom.is_object() ? entry.custom : nlohmann::json::object()});
  }
  // Set last, so a layout broken off by an exception is done again from the start. An empty entry
  // list sets it as well.
  ctx_.db->unlock(kScheduledFlag);
}

// Push events belong to the push handling.
void ScheduledNotifications::opened(const platform::NotificationEvent& event) {
  if (event.type == "remoteRegistration" || event.type == "remote") return;
  ctx_.events->trackEvent("triggeredLocal", "notification");
  // A notification that started the app counts as away, so its actions run without asking.
  ctx_.push->triggerPush({{"alert", event.alert}, {"custom", event.custom}}, event.startedApp);
}

}  // namespace glyphtale
