/*
 * Decides what a notification does and when. triggerPush reads the payload and either runs its
 * actions directly or shows an alert whose second button runs them. runActions then starts the
 * link, the rating prompt and the video or reward, mostly through timers kept in one list, which
 * the destructor cancels because their callbacks use this object. The rule set changes how the
 * payload is read, which delays apply and which reward sound plays.
 */
#include "notifications/push_actions.hpp"

#include <utility>

#include "foundation/save_store.hpp"
#include "foundation/sound.hpp"
#include "foundation/texts.hpp"
#include "foundation/usage_events.hpp"
#include "platform/json/json_fields.hpp"

namespace glyphtale {

PushActions::PushActions(PushActionsContext context, PushRules rules)
    : ctx_(std::move(context)), rules_(rules) {}

PushActions::~PushActions() {
  for (const platform::TimerHandle& timer : timers_) timer.cancel();
}

void PushActions::track(const std::string& action) const {
  ctx_.events->trackEvent(action, "push");
}

void PushActions::after(double ms, std::function<void()> action) {
  // Handles of timers that have run are dropped on each new one, so the list holds little more
  // than what is pending.
  std::erase_if(timers_, [](const platform::TimerHandle& t) { return !t.isActive(); });
  timers_.push_back(ctx_.timers->after(ms, std::move(action)));
}

std::string PushActions::rewardSound() const {
  return rules_ == PushRules::GameThrive ? "menu_in_app_2_ka_ching" : "ka_ching";
}

void PushActions::payReveals(int amount) const {
  if (amount <= 0) return;
  ctx_.sound->playFX(rewardSound());
  // The store is looked up at payment time, since it may not have been loaded when the
  // notification came. Without one the sound still plays but nothing is added.
  if (SaveStore* db = ctx_.db ? ctx_.db() : nullptr) db->changeReveals(amount);
}

void PushActions::didReceiveRemoteNotification(const std::string& message,
                                               const nlohmann::json& data) {
  triggerPush({{"alert", message}, {"custom", data}});
}

void PushActions::triggerPush(const nlohmann::json& notification, bool away) {
  const nlohmann::json* custom = platform::getObject(notification, "custom");
  const PushPayload payload = readPushPayload(custom ? *custom : nlohmann::json(), rules_);
  // Either source is enough: the caller's flag or the context's own check, which may be unset.
  if (away || (ctx_.away && ctx_.away())) {
    runActions(payload, "regular");
    return;
  }
  ctx_.sound->playFX("pushsound");
  track("showAlert");
  ctx_.alerts->show(ctx_.lang->get("title"),
                    platform::getString(notification, "alert").value_or(""),
                    {ctx_.lang->get("cancel_btn"), ctx_.lang->get("ok_btn")},
                    [this, payload](const platform::AlertResult& result) {
                      if (result.cancelled) return;
                      // Buttons count from 1 in the order given above: 1 is cancel_btn, 2 is
                      // ok_btn.
                      if (result.index == 1) track("cancelPressedAlert");
                      if (result.index == 2) runActions(payload, "alert");
                    });
}

// Each action keeps its own notification's link and reward, so a second notification within
// the delays changes nothing of the first.
void PushActions::runActions(const PushPayload& payload, const std::string& source) {
  track("pushaction_" + source);
  // Under Pushwoosh the link and the rating prompt run before this method returns; the video and
  // the reward wait under both rule sets.
  const bool immediate = rules_ == PushRules::Pushwoosh;
  if (payload.url) {
    track("url_" + source);
    // An empty url means the link was asked for without a usable address, so the one from the
    // options is opened.
    const std::string link = payload.url->empty() ? ctx_.options->pushUrl : *payload.url;
    const auto open = [this, link] {
      track("openUrl");
      ctx_.urls->openUrl(link);
    };
    if (immediate) {
      open();
    } else {
      after(kLinkDelayMs, open);
    }
  }
  if (payload.rate) {
    const auto rate = [this, source] {
      track("rate_" + source);
      if (ctx_.rateTheApp) ctx_.rateTheApp("push");
    };
    if (immediate) {
      rate();
    } else {
      after(kRateDelayMs, rate);
    }
  }
  const int amount = payload.coins;
  // A video takes the place of the direct reward: with coins 3 and video set, the 3 are paid only
  // from the watched callback, and no coins event is tracked.
  if (payload.video) {
    after(kVideoDelayMs, [this, amount] {
      ctx_.calls->video->triggerVungle({.watched = [this, amount] { payReveals(amount); }}, false);
    });
  } else if (amount > 0) {
    track("coins_" + source);
    after(kRewardDelayMs, [this, amount] { payReveals(amount); });
  }
}

}  // namespace glyphtale
