#include "platform/backend/sdl/desktop_notifier.hpp"

#include <libnotify/notify.h>

#include <algorithm>
#include <utility>

#include "platform/runtime/log.hpp"

namespace glyphtale::platform {

namespace {

struct Unref {
  void operator()(NotifyNotification* n) const { g_object_unref(n); }
};

// Enough for a frame's worth of bus traffic; the rest waits for the next step.
constexpr int kMaxDispatchesPerStep = 16;

}  // namespace

struct DesktopNotifier::Shown {
  DesktopNotifier* owner;
  std::uint64_t id;
  std::unique_ptr<NotifyNotification, Unref> handle;
};

std::unique_ptr<DesktopNotifier> DesktopNotifier::connect(NotificationCenter& center,
                                                          Runtime& runtime,
                                                          const std::string& appName) {
  if (!notify_is_initted() && !notify_init(appName.c_str())) return nullptr;
  // Asks the service for its name: the one call that needs both the bus and the service.
  if (!notify_get_server_info(nullptr, nullptr, nullptr, nullptr)) {
    notify_uninit();
    return nullptr;
  }
  return std::unique_ptr<DesktopNotifier>(new DesktopNotifier(center, runtime));
}

DesktopNotifier::DesktopNotifier(NotificationCenter& center, Runtime& runtime)
    : center_(center), runtime_(runtime) {
  listener_ = center_.addListener([this] { centerChanged(); });
  poller_ = runtime_.addPoller([this](double) { poll(); });
  centerChanged();
}

DesktopNotifier::~DesktopNotifier() {
  center_.removeListener(listener_);
  runtime_.removePoller(poller_);
  shown_.clear();
  notify_uninit();
}

void DesktopNotifier::centerChanged() {
  const auto& shown = center_.shown();
  for (const ShownNotification& n : shown) {
    if (n.id <= newestSeen_) continue;
    newestSeen_ = n.id;
    // The body may be read as markup: a sender's text is escaped, so it makes no links.
    const std::string title = notificationLine(n.title);
    const std::unique_ptr<gchar, decltype(&g_free)> body(
        g_markup_escape_text(notificationLine(n.alert).c_str(), -1), &g_free);
    auto entry = std::make_unique<Shown>(
        Shown{this, n.id,
              std::unique_ptr<NotifyNotification, Unref>(
                  notify_notification_new(title.c_str(), body.get(), nullptr))});
    // The default action is a click on the notification itself.
    notify_notification_add_action(
        entry->handle.get(), "default", "Open",
        [](NotifyNotification*, char*, gpointer data) {
          const auto* self = static_cast<const Shown*>(data);
          self->owner->clicked_.push_back(self->id);
        },
        entry.get(), nullptr);
    GError* error = nullptr;
    if (!notify_notification_show(entry->handle.get(), &error)) {
      logLine(std::string("desktop notification: ") + (error ? error->message : "not shown"));
      g_clear_error(&error);
    }
    shown_.emplace(n.id, std::move(entry));
  }
  // Opened or dismissed in the game: the desktop's copy goes too.
  std::erase_if(shown_, [&shown](const auto& entry) {
    const bool there = std::any_of(shown.begin(), shown.end(),
                                   [&entry](const auto& n) { return n.id == entry.first; });
    if (!there) notify_notification_close(entry.second->handle.get(), nullptr);
    return !there;
  });
}

void DesktopNotifier::poll() {
  for (int i = 0; i < kMaxDispatchesPerStep && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
  for (const std::uint64_t id : std::exchange(clicked_, {})) center_.open(id);
}

NotificationDisplay chooseNotificationDisplay(NotificationCenter& center, Runtime& runtime,
                                              const std::string& appName) {
  NotificationDisplay display;
  display.desktop = DesktopNotifier::connect(center, runtime, appName);
  if (!display.desktop) {
    display.banner = std::make_unique<NotificationBanner>(
        center, runtime.clock(), runtime.textMeasurer(), runtime.stage().contentWidth());
  }
  return display;
}

}  // namespace glyphtale::platform
