#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services/local_notifications.hpp"
#include "platform/services/push_service.hpp"

namespace glyphtale::platform {

// Test double of the local notifications: it keeps what is scheduled and cancelled, and the
// test opens notifications by handing their event to the listener.
class RecordingLocalNotifications : public LocalNotifications {
 public:
  struct Scheduled {
    double seconds = 0.0;
    LocalNotification notification{};
  };

  void schedule(double seconds, LocalNotification notification) override {
    scheduled.push_back({seconds, std::move(notification)});
  }
  void cancelAll() override {
    ++cancelCount;
    scheduled.clear();
  }
  std::vector<PendingNotification> pending() const override {
    std::vector<PendingNotification> out;
    for (const Scheduled& s : scheduled)
      out.push_back({.dueAt = s.seconds, .notification = s.notification});
    return out;
  }
  void setListener(Listener listener) override { listener_ = std::move(listener); }

  bool open(const NotificationEvent& event) {
    if (!listener_) return false;
    listener_(event);
    return true;
  }

  std::vector<Scheduled> scheduled;
  int cancelCount = 0;

 private:
  Listener listener_{};
};

// Test double of the push plugin: it keeps the app id and the handler, which the test calls.
class RecordingPush : public PushService {
 public:
  void start(const std::string& id, Handler h) override {
    appId = id;
    handler = std::move(h);
    ++starts;
  }

  std::string appId;
  Handler handler{};
  int starts = 0;
};

}  // namespace glyphtale::platform
