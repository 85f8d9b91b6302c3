/*
 * Connects notification events to a PushActions object of its own that follows the Pushwoosh
 * rules. A registration event sends the device token to the service, and a remote event is passed
 * to triggerPush after a short delay. A launch notification takes the same path with a longer
 * delay, inside a window in which the app counts as away. Timers and requests are tracked here
 * because their callbacks use this object.
 */
#include "notifications/push_registration.hpp"

#include <utility>

#include "foundation/usage_events.hpp"
#include "platform/json/json_codec.hpp"

namespace glyphtale {
namespace {

using nlohmann::json;

// Builds the record triggerPush expects, so launch and remote notifications are handled alike.
json notificationOf(const platform::NotificationEvent& event) {
  return {{"alert", event.alert}, {"custom", event.custom}};
}

}  // namespace

PushRegistration::PushRegistration(PushRegistrationContext context,
                                   const std::optional<platform::NotificationEvent>& launch)
    : ctx_(std::move(context)) {
  PushActionsContext actions = ctx_.actions;
  // The check runs when a notification is triggered, not when it arrives. It captures the
  // context's original away function and adds the launch window to it.
  actions.away = [this, lifecycle = ctx_.actions.away] {
    return launchAway_ || (lifecycle && lifecycle());
  };
  actions_ = std::make_unique<PushActions>(std::move(actions), PushRules::Pushwoosh);
  if (launch) {
    ctx_.actions.events->trackEvent("launchArgs", "push");
    // The window must outlast the launch delay: the notification is triggered at 800 ms and the
    // flag falls at 10,000 ms. Other notifications triggered in between skip the alert too, but a
    // remote one arriving at 9,900 ms is triggered at 10,100 ms, after the flag has fallen.
    launchAway_ = true;
    later(kLaunchAwayMs, [this] { launchAway_ = false; });
    later(kLaunchDelayMs,
          [this, notification = notificationOf(*launch)] { actions_->triggerPush(notification); });
  }
}

PushRegistration::~PushRegistration() {
  // These are only the timers made by later(); the PushActions object cancels its own when it is
  // destroyed.
  for (const platform::TimerHandle& timer : timers_) timer.cancel();
  for (const platform::RequestId id : requests_) ctx_.runtime->web().cancel(id);
}

void PushRegistration::later(double ms, std::function<void()> action) {
  std::erase_if(timers_, [](const platform::TimerHandle& t) { return !t.isActive(); });
  timers_.push_back(ctx_.runtime->timers().after(ms, std::move(action)));
}

void PushRegistration::notificationListener(const platform::NotificationEvent& event) {
  if (event.type == "remoteRegistration") {
    ctx_.actions.events->trackEvent("remoteRegistration", "push");
    registerDevice(event.token);
  } else if (event.type == "remote") {
    ctx_.actions.events->trackEvent("remoteDataReceived", "push");
    later(kRemoteDelayMs,
          [this, notification = notificationOf(event)] { actions_->triggerPush(notification); });
  }
}

// Sent once per token; the answer only decides the event.
void PushRegistration::registerDevice(const std::string& token) {
  const json body{{"request",
                   {{"application", ctx_.applicationCode},
                    {"push_token", token},
                    {"language", ctx_.language},
                    {"hwid", ctx_.deviceId},
                    {"timezone", 3600},
                    {"device_type", 1}}}};
  // The handler needs the id to remove its own entry, but the id is known only after request()
  // returns, so both share this slot.
  auto id = std::make_shared<platform::RequestId>(0);
  *id = ctx_.runtime->request(
      ctx_.host + "/json/1.3/registerDevice", "POST",
      [this, id](const platform::WebResponse& answer) {
        std::erase(requests_, *id);
        ctx_.actions.events->trackEvent(
            answer.isError ? "errorRegistration" : "succesfulRegistration", "push");
      },
      {.headers = {{"Content-Type", "application/json"}, {"Accept-Language", "en-US"}},
       .body = platform::encodeJson(body)});
  requests_.push_back(*id);
}

}  // namespace glyphtale
