/*
 * Holds scheduled notifications in memory and in a JSON file, and posts each to the notification
 * center once the wall clock reaches its due time. Construction loads the file, turns the
 * notification that launched the game into a waiting event, and registers a poller. That poller
 * takes due entries out of the pending list, saves, and posts them. Opening a posted one passes
 * its event to the listener, or keeps it until a listener is set. After loading, changes to the
 * pending list are followed by a save, so a later start picks up the same schedule.
 */
#include "platform/services/local_notifications_desktop.hpp"

#include <algorithm>
#include <utility>

#include "platform/json/json_codec.hpp"
#include "platform/json/json_fields.hpp"

namespace glyphtale::platform {
namespace {

using nlohmann::json;

// More than the game ever schedules; a larger file is not ours.
constexpr std::size_t kMaxPending = 256;

json toJson(const PendingNotification& entry) {
  return {{"id", entry.id},
          {"dueAt", entry.dueAt},
          {"alert", entry.notification.alert},
          {"badge", entry.notification.badge},
          {"sound", entry.notification.sound},
          {"custom", entry.notification.custom}};
}

// An item without an id or a due time gives nothing, as it could be neither matched nor timed.
// Other fields fall back on their own: a badge that getInt gives no value for becomes 1, and
// custom stays the empty object it is by default.
std::optional<PendingNotification> fromJson(const json& item) {
  const auto id = getString(item, "id");
  const auto dueAt = getNumber(item, "dueAt");
  if (!id || !dueAt) return std::nullopt;
  PendingNotification entry{.id = *id, .dueAt = *dueAt};
  entry.notification.alert = getString(item, "alert").value_or("");
  entry.notification.badge = static_cast<int>(getInt(item, "badge", 0, 9999).value_or(1));
  entry.notification.sound = getString(item, "sound").value_or("sound.mp3");
  if (const json* custom = getObject(item, "custom")) entry.notification.custom = *custom;
  return entry;
}

}  // namespace

DesktopLocalNotifications::DesktopLocalNotifications(Runtime& runtime, DeviceState& device,
                                                     NotificationCenter& center,
                                                     DesktopLocalNotificationSettings settings)
    : runtime_(runtime), device_(device), center_(center), settings_(std::move(settings)) {
  // The launching notification is looked up among the loaded entries, so the file has to be read
  // first.
  load();
  if (settings_.launchedBy) {
    // The due time is checked as well as the id: an entry that is still in the future stays
    // scheduled.
    const auto launched = std::find_if(pending_.begin(), pending_.end(), [this](const auto& e) {
      return e.id == *settings_.launchedBy && e.dueAt <= runtime_.wallSeconds();
    });
    if (launched != pending_.end()) {
      waiting_.push_back({.type = "local",
                          .alert = launched->notification.alert,
                          .custom = launched->notification.custom,
                          .startedApp = true});
      // Erased after its fields were copied into the event; otherwise the first poll would find it
      // due and show it again.
      pending_.erase(launched);
      save();
    }
  }
  // The missed ones are shown at the first step, once the start-up has run.
  poller_ = runtime_.addPoller([this](double) { showDue(); });
}

DesktopLocalNotifications::~DesktopLocalNotifications() {
  // Both the poller and the actions of posted notifications hold this object's address, so all of
  // them are withdrawn before it goes.
  runtime_.removePoller(poller_);
  for (const std::uint64_t id : shownIds_) center_.dismiss(id);
}

void DesktopLocalNotifications::schedule(double seconds, LocalNotification notification) {
  if (pending_.size() >= kMaxPending) return;
  // With two entries pending at wall second 5000 the id is "local-5000-3".
  const std::string id = "local-" + std::to_string(static_cast<long long>(runtime_.wallSeconds())) +
                         "-" + std::to_string(pending_.size() + 1);
  // A negative delay counts as zero, so the entry falls due at the next poll.
  pending_.push_back({.id = id,
                      .dueAt = runtime_.wallSeconds() + std::max(0.0, seconds),
                      .notification = std::move(notification)});
  save();
}

void DesktopLocalNotifications::cancelAll() {
  // Notifications already posted have left this list, so they stay shown and can still be opened.
  pending_.clear();
  save();
}

void DesktopLocalNotifications::setListener(Listener listener) {
  listener_ = std::move(listener);
  if (!listener_) return;
  // The waiting events are swapped out before the loop, so each is handed over once, even if the
  // listener calls back into this object.
  for (NotificationEvent& event : std::exchange(waiting_, {})) listener_(event);
}

void DesktopLocalNotifications::load() {
  const auto text = runtime_.files().read(settings_.scheduleFile, BaseFolder::Documents);
  if (!text) return;
  const auto document = decodeJson(*text);
  if (!document) return;
  const json* items = getArray(*document, "pending");
  if (items == nullptr) return;
  for (const json& item : *items) {
    if (pending_.size() >= kMaxPending) break;
    // An unusable item is skipped and the rest of the list still loads.
    if (auto entry = fromJson(item)) pending_.push_back(std::move(*entry));
  }
}

void DesktopLocalNotifications::save() const {
  json items = json::array();
  for (const PendingNotification& entry : pending_) items.push_back(toJson(entry));
  runtime_.files().write(settings_.scheduleFile, BaseFolder::Documents,
                         encodeJson(json{{"pending", items}}));
}

void DesktopLocalNotifications::showDue() {
  const double now = runtime_.wallSeconds();
  std::vector<PendingNotification> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // An entry due exactly now counts. Erasing yields the next position, so the iterator moves on
    // by itself only when the entry is kept.
    if (it->dueAt <= now) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  if (due.empty()) return;
  // The file is rewritten before posting, so it no longer lists these entries by the time the
  // center's listeners run.
  save();
  for (PendingNotification& entry : due) {
    // When several fall due together, the badge of the last one in list order remains.
    device_.badge = entry.notification.badge;
    NotificationEvent event{
        .type = "local", .alert = entry.notification.alert, .custom = entry.notification.custom};
    // The id exists only once post returns, after the action has been built. Both share this cell,
    // so the action can later remove its own id from shownIds_.
    auto shownId = std::make_shared<std::uint64_t>(0);
    *shownId = center_.post(settings_.title, entry.notification.alert,
                            [this, event = std::move(event), shownId]() mutable {
                              std::erase(shownIds_, *shownId);
                              deliver(std::move(event));
                            });
    shownIds_.push_back(*shownId);
  }
}

void DesktopLocalNotifications::deliver(NotificationEvent event) {
  if (listener_) {
    listener_(event);
  } else {
    waiting_.push_back(std::move(event));
  }
}

}  // namespace glyphtale::platform
