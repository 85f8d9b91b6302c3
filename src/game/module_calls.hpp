#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ads/video_outcome.hpp"
#include "platform/display/display_object.hpp"

namespace glyphtale {

// What the game asks of the modules that are not part of the game shell: promotion, rating, the
// more-apps list, the get-more-hints menu, the rewarded video and the social network. Each is an
// interface whose own methods do nothing, so the game calls it whether or not the module has
// loaded; a module installs its implementation into `ModuleCalls` when it loads.

class Promotions {
 public:
  virtual ~Promotions() = default;
  virtual void displayPromo() {}
  virtual void showPromoAlert() {}
  virtual void offerRating(int /*every*/) {}
  // The list of the maker's apps under the main menu, at its own place; none by default.
  virtual std::shared_ptr<platform::DisplayObject> createCarousel() { return nullptr; }
};

// The get-more-hints menu, opened from the main menu (`showBuyMenu`) or the top bar
// (`showCoinsAlert`), with the source for its events.
class HintShop {
 public:
  virtual ~HintShop() = default;
  virtual void showBuyMenu(const std::string& /*source*/) {}
  virtual void showCoinsAlert(const std::string& /*source*/) {}
};

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  // Starts a video; it ends in one of the outcome's calls. Without a video module nothing
  // starts and nothing is reported.
  virtual void showVungleAd(VideoOutcome /*outcome*/) {}
  // The same with the busy overlay and its cancel button, unless `silent`.
  virtual void triggerVungle(VideoOutcome /*outcome*/, bool /*silent*/) {}
};

// How a post, a dialog or a share sheet ended: true once it was posted or sent. It may be told
// more than once; a cancel, a failure or a sheet that cannot be shown is false.
using ShareDone = std::function<void(bool success)>;

// The social network: whether the player is logged in, the posts of a win, and the posts and
// sheets of the free-hint actions. Without the module those fail at once.
class SocialPosts {
 public:
  virtual ~SocialPosts() = default;
  virtual bool logged() const { return false; }
  virtual void postScore(int /*score*/) {}
  virtual void postStory(const std::string& /*action*/,
                         const std::map<std::string, std::string>& /*params*/) {}
  // A post to the player's feed without a dialog (logging in first when needed).
  virtual void postMessage(const std::string& /*message*/, const std::string& /*link*/,
                           const std::string& /*id*/, ShareDone done) {
    if (done) done(false);
  }
  // The invite dialog.
  virtual void openFeedDialog(const std::string& /*message*/, const std::string& /*link*/,
                              const std::string& /*id*/, ShareDone done) {
    if (done) done(false);
  }
  // The tweet sheet: true when it completes other than cancelled.
  virtual void postToTwitter(const std::string& /*message*/, ShareDone done) {
    if (done) done(false);
  }
  // The text-message sheet: true when the message was sent.
  virtual void postSMS(const std::string& /*message*/, ShareDone done) {
    if (done) done(false);
  }
};

// The installed modules; each slot holds the do-nothing default until its module loads.
struct ModuleCalls {
  std::shared_ptr<Promotions> promotions = std::make_shared<Promotions>();
  std::shared_ptr<HintShop> hintShop = std::make_shared<HintShop>();
  std::shared_ptr<RewardedVideo> video = std::make_shared<RewardedVideo>();
  std::shared_ptr<SocialPosts> social = std::make_shared<SocialPosts>();
};

}  // namespace glyphtale
