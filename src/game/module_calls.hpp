#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "ads/video_outcome.hpp"
#include "platform/display/display_object.hpp"
#include "platform/files/base_folder.hpp"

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
  // True while a promo picture is on screen; full-screen ads wait for it.
  virtual bool promoImageIsShown() const { return false; }
  // The list of the maker's apps under the main menu, at its own place; none by default.
  virtual std::shared_ptr<platform::DisplayObject> createCarousel() { return nullptr; }
  // The more-apps button, placed in its own corner; none by default.
  virtual std::shared_ptr<platform::DisplayObject> createMoreAppsButton() { return nullptr; }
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

// What an operation of the social network reports: success with the operation's record (the
// network's answer with the operation's own fields), or failure with the answer's text. The
// score post alone marks its failure with `error` instead of `isError`.
struct SocialResult {
  bool success = false;
  bool isError = false;
  bool error = false;
  std::string errorMessage{};
  nlohmann::json record = nlohmann::json::object();
};
using SocialResultListener = std::function<void(const SocialResult&)>;

// A message to the player's feed: through the compose panel (`showUI`), the feed dialog
// (`showHardCodedDialog`) or directly. `picture` is an image file in the folder `source`.
struct SocialMessage {
  bool showUI = false;
  bool showHardCodedDialog = false;
  std::optional<std::string> message{};
  std::optional<std::string> picture{};
  std::optional<platform::BaseFolder> source{};
  std::optional<std::string> caption{};
  std::optional<std::string> linkURL{};
  std::string id = "general";
  SocialResultListener listener{};
};

// How a share sheet ended: true once it was posted or sent; a cancel, a failure or a sheet that
// cannot be shown is false.
using ShareDone = std::function<void(bool success)>;

// The social network and the share sheets: whether the player is logged in, the login, the
// posts of a win and of the free-hint actions, the tweet and text-message sheets, and the two
// social overlays. Without the module every post and sheet fails at once.
class SocialPosts {
 public:
  virtual ~SocialPosts() = default;
  virtual bool logged() const { return false; }
  virtual void login(const std::string& /*id*/, SocialResultListener /*listener*/) {}
  virtual void postScore(int /*score*/) {}
  virtual void postStory(const std::string& /*action*/,
                         const std::map<std::string, std::string>& /*params*/) {}
  virtual void postMessage(SocialMessage message) {
    if (message.listener) message.listener({.isError = true});
  }
  // The invite dialog.
  virtual void openFeedDialog(const std::string& /*message*/,
                              const std::optional<std::string>& /*linkURL*/,
                              const std::string& /*id*/, SocialResultListener listener) {
    if (listener) listener({.isError = true});
  }
  virtual void postToTwitter(const std::optional<std::string>& /*message*/, ShareDone done) {
    if (done) done(false);
  }
  // True only when the text-message sheet reports the message sent.
  virtual void postSMS(const std::optional<std::string>& /*message*/, ShareDone done) {
    if (done) done(false);
  }
  // The friends high-score list, once the scores arrive; the connect splash with an entrance
  // of `entranceMs`.
  virtual void getUsersFriendsList(const std::string& /*tag*/) {}
  virtual void showFacebookStartMenu(double /*entranceMs*/) {}
};

// The installed modules; each slot holds the do-nothing default until its module loads.
struct ModuleCalls {
  std::shared_ptr<Promotions> promotions = std::make_shared<Promotions>();
  std::shared_ptr<HintShop> hintShop = std::make_shared<HintShop>();
  std::shared_ptr<RewardedVideo> video = std::make_shared<RewardedVideo>();
  std::shared_ptr<SocialPosts> social = std::make_shared<SocialPosts>();
};

}  // namespace glyphtale
