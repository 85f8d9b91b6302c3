#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/runtime.hpp"
#include "platform/services/notification_center.hpp"
#include "platform/services/push_service.hpp"

namespace glyphtale::platform {

struct DesktopPushSettings {
  // The push service's host (the development server), without a trailing slash.
  std::string host{};
  // How long the service may hold one poll before it answers with nothing.
  int waitSeconds = 25;
  // The title of shown notifications.
  std::string title{};
  // Where the device id the service gave is kept, in the documents folder.
  std::string deviceFile = "push_device.json";
};

// The push plugin of the desktop: it registers the device with the push host (keeping the id
// it gets for later runs), then long-polls it through the runtime's web client, so a frame never
// waits. A notification that arrives is shown through the notification center; opening it
// calls the handler. Failed requests are tried again after a growing pause.
class DesktopPush : public PushService {
 public:
  DesktopPush(Runtime& runtime, NotificationCenter& center, DesktopPushSettings settings);
  ~DesktopPush() override;
  DesktopPush(const DesktopPush&) = delete;
  DesktopPush& operator=(const DesktopPush&) = delete;

  void start(const std::string& appId, Handler handler) override;
  const std::optional<std::string>& deviceId() const { return deviceId_; }

  static constexpr double kFirstRetryMs = 1000.0;
  static constexpr double kLongestRetryMs = 60'000.0;
  // Bounds what one notification may bring.
  static constexpr std::size_t kMaxAlertBytes = 1024;
  static constexpr std::size_t kMaxPollBytes = 2 * 1024 * 1024;

 private:
  void registerDevice();
  void poll();
  void retry(void (DesktopPush::*what)());
  void received(const nlohmann::json& notification);

  Runtime& runtime_;
  NotificationCenter& center_;
  DesktopPushSettings settings_;
  std::string appId_;
  Handler handler_{};
  std::optional<std::string> deviceId_{};
  RequestId request_ = 0;
  // Shown and not yet opened; taken back when this goes, as they call it.
  std::vector<std::uint64_t> shownIds_;
  TimerHandle retryTimer_{};
  double retryMs_ = kFirstRetryMs;
};

// The alert as it may be shown: control characters become blanks and it is cut, on a
// character boundary, to `maxBytes`.
std::string cleanAlert(std::string_view alert, std::size_t maxBytes);

}  // namespace glyphtale::platform
