#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/secret_text.hpp"
#include "game/module_calls.hpp"
#include "platform/services/social_service.hpp"

namespace glyphtale {

class SaveStore;
class StatusToast;
class Texts;
class UsageEvents;
struct Options;

namespace platform {
class Files;
}

// A message the compose panel was asked to show; `post` sends what the player wrote.
struct ComposeRequest {
  std::string message{};
  std::optional<std::string> picture{};
  platform::BaseFolder folder = platform::BaseFolder::Resource;
  std::function<void(const std::string& text)> post{};
};

// What the social-network helper works with.
struct FbHelperContext {
  platform::SocialService* social = nullptr;
  const platform::Files* files = nullptr;
  const Options* options = nullptr;
  const Texts* lang = nullptr;
  const UsageEvents* events = nullptr;
  StatusToast* statusToast = nullptr;
  SaveStore* db = nullptr;
  // The default link of message posts.
  std::string makerWebAddress{};
  // Shows the compose panel; unset: messages that ask for it are posted directly.
  std::function<void(ComposeRequest)> composePanel{};
};

// The picture file of a friend ("<id>.jpg"), or nothing when the id is not all digits: only
// such ids become file names.
std::optional<std::string> friendPictureFile(const std::string& userId);

// `fbHelper`: login, friends and the app's score list with the friends' pictures, posts of
// scores, achievements, stories and messages, and the invite dialog. Every operation reports
// to its listener, failures included. Callbacks hold the helper weakly, so it is made shared.
class FbHelper : public std::enable_shared_from_this<FbHelper> {
 public:
  struct FriendsRequest {
    SocialResultListener listener{};
    bool downloadFriendPictures = false;
    std::string id = "general";
  };

  static constexpr int kMaxPictureDownloads = 4;

  explicit FbHelper(FbHelperContext context) : ctx_(std::move(context)) {}

  void login(const std::string& id, SocialResultListener listener);
  void getFriends(FriendsRequest request);
  void getFriendScores(FriendsRequest request);
  void postScore(int score, SocialResultListener listener);
  void postAchievement(const std::string& achievURL, SocialResultListener listener);
  void postStory(const std::string& action, const std::map<std::string, std::string>& params,
                 SocialResultListener listener);
  void postMessage(SocialMessage message);
  void logOut(const std::string& source = "general", bool quiet = false);
  void openFeedDialog(const std::optional<std::string>& message,
                      const std::optional<std::string>& linkURL, const std::string& id,
                      SocialResultListener listener);

  // True after a successful profile answer; empty (no value) after a failed login.
  std::optional<bool> logged() const { return logged_; }
  bool isLoggedIn() const { return logged_.value_or(false) && !userId_.empty(); }
  const std::string& userId() const { return userId_; }

  static const std::vector<std::string>& permissions();

 private:
  using Handler = std::function<void(FbHelper&, const platform::SocialEvent&)>;

  // Starts the platform login with a listener that hears the first session answer once and
  // every other answer as it comes.
  void platformLogin(std::vector<std::string> permissions, Handler onSession, Handler onOther);
  // The first half of the five graph operations: log in, then `send` once logged in (after
  // the internal login when needed); `answer` evaluates the request's answer.
  void loginFirst(const std::string& source, std::function<void(FbHelper&)> send, Handler answer,
                  std::function<void(FbHelper&)> again, SocialResultListener listener);
  void internalLogin(std::function<void(FbHelper&)> again, SocialResultListener listener);
  void loginFailure(const std::string& source);
  // Stores the profile of a "me" answer; false when the answer holds none.
  bool takeProfile(const platform::SocialEvent& event, nlohmann::json* profile);
  struct PictureBatch;
  void pictures(const std::vector<std::string>& ids, std::function<void()> done);
  void fetchNextPicture(const std::shared_ptr<PictureBatch>& batch);
  static std::vector<std::string> entryIds(const nlohmann::json& record, const char* key);
  void directPost(const SocialMessage& message, const std::string& text);
  void feedDialog(const SocialMessage& message);

  void track(const std::string& prefix, const std::string& id) const;
  void status(const char* key) const;

  FbHelperContext ctx_;
  std::optional<bool> logged_ = false;
  std::string userId_{};
  SecretText token_{};
};

}  // namespace glyphtale
