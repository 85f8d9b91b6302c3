#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/options.hpp"
#include "game/module_calls.hpp"
#include "notifications/push_payload.hpp"
#include "platform/native/alerts.hpp"
#include "platform/native/url_opener.hpp"
#include "platform/runtime/timers.hpp"

namespace glyphtale {

class SaveStore;
class Sound;
class Texts;
class UsageEvents;

struct PushActionsContext {
  platform::Timers* timers = nullptr;
  platform::Alerts* alerts = nullptr;
  platform::UrlOpener* urls = nullptr;
  const Options* options = nullptr;
  Texts* lang = nullptr;
  UsageEvents* events = nullptr;
  Sound* sound = nullptr;
  // The rewarded video (`calls.video`), as installed when a notification comes.
  const ModuleCalls* calls = nullptr;
  // The save store loads after this module.
  std::function<SaveStore*()> db{};
  std::function<void(std::string_view source)> rateTheApp{};
  // True while the app counts as away (just returned from a suspend).
  std::function<bool()> away{};
};

// `triggerPush`: turns an opened notification into its actions (a link, the rating prompt, a
// reward, a video that pays the reward). Away, they run at once; in use, an alert asks first.
class PushActions {
 public:
  // The video and reward delays, the same for both rule sets.
  static constexpr double kVideoDelayMs = 1000.0;
  static constexpr double kRewardDelayMs = 3000.0;
  static constexpr double kLinkDelayMs = 250.0;
  static constexpr double kRateDelayMs = 150.0;

  PushActions(PushActionsContext context, PushRules rules = PushRules::GameThrive);
  ~PushActions();
  PushActions(const PushActions&) = delete;
  PushActions& operator=(const PushActions&) = delete;

  // `notification` holds `alert` and, maybe, `custom`. `away` counts the app as away whatever
  // the lifecycle says (a notification that started the app).
  void triggerPush(const nlohmann::json& notification, bool away = false);
  // The push plugin's callback: the message and the notification's additional data.
  void didReceiveRemoteNotification(const std::string& message, const nlohmann::json& data);

 private:
  void runActions(const PushPayload& payload, const std::string& source);
  void after(double ms, std::function<void()> action);
  void track(const std::string& action) const;
  void payReveals(int amount) const;
  std::string rewardSound() const;

  PushActionsContext ctx_;
  PushRules rules_;
  // Timers of the actions; they refer to this object.
  std::vector<platform::TimerHandle> timers_;
};

}  // namespace glyphtale
