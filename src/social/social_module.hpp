/*
 * Gives the game one interface for social features and passes each call on to the network helper
 * or the share helpers. Most calls are plain forwards that work without a running game. The two
 * overlay calls first ask a function for the game context, so the module can be created before the
 * game exists.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/module_calls.hpp"
#include "social/fb_helper.hpp"
#include "social/share_helpers.hpp"

namespace glyphtale {

struct GameContext;

// The social network and sharing as the game asks for them: `fbHelper`, the share helpers and
// the two social overlays, which open over the game once it runs.
class SocialModule : public SocialPosts {
 public:
  // Both helpers are used without null checks, so they must be set.
  SocialModule(std::shared_ptr<FbHelper> fb, std::shared_ptr<ShareHelpers> share,
               std::function<GameContext*()> game)
      : fb_(std::move(fb)), share_(std::move(share)), game_(std::move(game)) {}

  // A login state that is not known counts as not logged in.
  bool logged() const override { return fb_->logged().value_or(false); }
  void login(const std::string& id, SocialResultListener listener) override {
    fb_->login(id, std::move(listener));
  }
  // No listener is passed, so the caller does not learn whether the score was posted.
  void postScore(int score) override { fb_->postScore(score, nullptr); }
  void postStory(const std::string& action,
                 const std::map<std::string, std::string>& params) override {
    fb_->postStory(action, params, nullptr);
  }
  void postMessage(SocialMessage message) override { fb_->postMessage(std::move(message)); }
  void openFeedDialog(const std::string& message, const std::optional<std::string>& linkURL,
                      const std::string& id, SocialResultListener listener) override {
    fb_->openFeedDialog(message, linkURL, id, std::move(listener));
  }
  void postToTwitter(const std::optional<std::string>& message, ShareDone done) override {
    // With no file there is no file check to fail, so the return value is dropped and the outcome
    // comes through done.
    share_->postToTwitter(message, std::nullopt, std::move(done));
  }
  void postSMS(const std::optional<std::string>& message, ShareDone done) override {
    share_->postSMS(message, std::move(done));
  }
  void getUsersFriendsList(const std::string& tag) override;
  void showFacebookStartMenu(double entranceMs) override;

 private:
  std::shared_ptr<FbHelper> fb_;
  // Shared ownership keeps the helpers alive for callbacks that hold them only weakly.
  std::shared_ptr<ShareHelpers> share_;
  // Called afresh for each overlay and may return null, but the function itself must not be empty,
  // since calling an empty std::function throws.
  std::function<GameContext*()> game_;
};

}  // namespace glyphtale
