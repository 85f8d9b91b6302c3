#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "notifications/push_actions.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/services/notification_event.hpp"

namespace glyphtale {

struct PushRegistrationContext {
  // What the older handler works with; its `away` is joined by the launch rule below.
  PushActionsContext actions{};
  platform::Runtime* runtime = nullptr;
  // The older push service's JSON interface, up to and without "json/1.3/".
  std::string host{};
  std::string applicationCode{};
  std::string language{};
  std::string deviceId{};
};

// "t_push": the older form of the notification handler with its own device registration. A
// notification that started the app runs its actions without the alert.
class PushRegistration {
 public:
  static constexpr double kLaunchDelayMs = 800.0;
  static constexpr double kLaunchAwayMs = 10'000.0;
  static constexpr double kRemoteDelayMs = 200.0;

  PushRegistration(PushRegistrationContext context,
                   const std::optional<platform::NotificationEvent>& launch);
  ~PushRegistration();
  PushRegistration(const PushRegistration&) = delete;
  PushRegistration& operator=(const PushRegistration&) = delete;

  void notificationListener(const platform::NotificationEvent& event);
  PushActions& actions() { return *actions_; }

 private:
  void registerDevice(const std::string& token);
  void later(double ms, std::function<void()> action);

  PushRegistrationContext ctx_;
  std::unique_ptr<PushActions> actions_;
  bool launchAway_ = false;
  std::vector<platform::TimerHandle> timers_;
  std::vector<platform::RequestId> requests_;
};

}  // namespace glyphtale
