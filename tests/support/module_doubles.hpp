#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/module_calls.hpp"

namespace glyphtale::test_support {

// Module interfaces whose calls go to what a test sets; an unset one does what the default does.
struct PromotionCalls : Promotions {
  std::function<void()> promo{};
  std::function<void()> alert{};
  std::function<void(int)> rating{};
  bool pictureShown = false;
  void displayPromo() override {
    if (promo) promo();
  }
  void showPromoAlert() override {
    if (alert) alert();
  }
  void offerRating(int every) override {
    if (rating) rating(every);
  }
  bool promoImageIsShown() const override { return pictureShown; }
};

struct HintShopCalls : HintShop {
  std::function<void(const std::string&)> buyMenu{};
  std::function<void(const std::string&)> coinsAlert{};
  void showBuyMenu(const std::string& source) override {
    if (buyMenu) buyMenu(source);
  }
  void showCoinsAlert(const std::string& source) override {
    if (coinsAlert) coinsAlert(source);
  }
};

struct SocialCalls : SocialPosts {
  bool loggedIn = false;
  std::function<void(int)> score{};
  std::function<void(const std::string&, const std::map<std::string, std::string>&)> story{};
  bool logged() const override { return loggedIn; }
  void postScore(int value) override {
    if (score) score(value);
  }
  void postStory(const std::string& action,
                 const std::map<std::string, std::string>& params) override {
    if (story) story(action, params);
  }

  // The posts and sheets asked for, each with what it was given and how to report its end.
  struct Shared {
    std::string what;
    std::string message;
    std::string link;
    std::string id;
    ShareDone done;
  };
  // A post or dialog reports its end as the network would: success, or a failure.
  static ShareDone reporting(SocialResultListener listener) {
    return [listener = std::move(listener)](bool success) {
      if (listener) listener({.success = success, .isError = !success});
    };
  }
  void postMessage(SocialMessage message) override {
    shared.push_back({"postMessage", message.message.value_or(""), message.linkURL.value_or(""),
                      message.id, reporting(std::move(message.listener))});
  }
  void openFeedDialog(const std::string& message, const std::optional<std::string>& link,
                      const std::string& id, SocialResultListener listener) override {
    shared.push_back(
        {"openFeedDialog", message, link.value_or(""), id, reporting(std::move(listener))});
  }
  void postToTwitter(const std::optional<std::string>& message, ShareDone done) override {
    shared.push_back({"postToTwitter", message.value_or(""), "", "", std::move(done)});
  }
  void postSMS(const std::optional<std::string>& message, ShareDone done) override {
    shared.push_back({"postSMS", message.value_or(""), "", "", std::move(done)});
  }
  std::vector<Shared> shared{};
};

// Takes the video requests and keeps the outcome of the last one, for the test to report.
struct RecordedVideo : RewardedVideo {
  void showVungleAd(VideoOutcome outcome) override {
    ++asked;
    last = std::move(outcome);
  }
  void triggerVungle(VideoOutcome outcome, bool silent) override {
    ++triggered;
    lastSilent = silent;
    last = std::move(outcome);
  }
  int asked = 0;
  int triggered = 0;
  bool lastSilent = false;
  VideoOutcome last{};
};

// Installs a double into its slot and hands it back.
template <class Double, class Slot>
std::shared_ptr<Double> install(std::shared_ptr<Slot>& slot) {
  auto made = std::make_shared<Double>();
  slot = made;
  return made;
}

}  // namespace glyphtale::test_support
