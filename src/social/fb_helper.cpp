/*
 * Runs logins, friend queries, posts and dialogs against a platform service that answers through
 * events. Operations go through platformLogin, which hands the first session event to one handler
 * and other events to a second. loginFirst builds on this: with no stored profile it passes to
 * internalLogin, which requests "me", stores the user id through takeProfile and then starts the
 * operation again from the top. logged_ and userId_ are the shared state that decides this;
 * takeProfile fills them, and loginFailure and logOut clear them. Results travel back through
 * tell.
 */
#include "social/fb_helper.hpp"

#include <algorithm>
#include <deque>
#include <utility>

#include "foundation/options.hpp"
#include "foundation/save_store.hpp"
#include "foundation/status_toast.hpp"
#include "foundation/texts.hpp"
#include "foundation/usage_events.hpp"
#include "platform/files/files.hpp"
#include "social/graph_answer.hpp"

namespace glyphtale {
namespace {

// The longest user id accepted, in digits; friendPictureFile refuses longer ones.
constexpr std::size_t kMaxUserIdLength = 32;
constexpr const char* kDefaultInvite = "You should download this game!";
constexpr const char* kDefaultDialogName = "Tovrane";

SocialResult failure(const std::string& text) {
  return {.isError = true, .errorMessage = text};
}

// Callers may pass no listener; calling an empty std::function would throw.
void tell(const SocialResultListener& listener, const SocialResult& result) {
  if (listener) listener(result);
}

}  // namespace

// "1234" gives "1234.jpg", while "", "12a" and an id of 33 digits give nothing. takeProfile also
// uses this as its test for a usable user id, so loosening it changes which ids reach request
// paths.
std::optional<std::string> friendPictureFile(const std::string& userId) {
  if (userId.empty() || userId.size() > kMaxUserIdLength) return std::nullopt;
  if (!std::all_of(userId.begin(), userId.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return userId + ".jpg";
}

// Built on first use and shared by reference; platformLogin takes its own copy.
const std::vector<std::string>& FbHelper::permissions() {
  static const std::vector<std::string> list{"publish_actions", "user_games_activity",
                                             "friends_about_me", "friends_games_activity",
                                             "user_likes"};
  return list;
}

// The event name is the two parts joined: "login_" and "splash" are tracked as "login_splash".
void FbHelper::track(const std::string& prefix, const std::string& id) const {
  ctx_.events->trackEvent(prefix + id, "fb");
}

void FbHelper::status(const char* key) const {
  ctx_.statusToast->showStatus(ctx_.lang->get(key));
}

// Each call installs its own listener. The `heard` flag sits behind a shared_ptr because
// std::function may copy the lambda, and the copies must see the same flag. Only session events
// are limited to one; other events can reach onOther repeatedly, so handlers filter by type
// themselves.
void FbHelper::platformLogin(std::vector<std::string> permissions, Handler onSession,
                             Handler onOther) {
  const std::weak_ptr<FbHelper> weak = weak_from_this();
  // A platform that repeats its session answer must not send a request twice.
  auto heard = std::make_shared<bool>(false);
  ctx_.social->login(ctx_.options->fbAppID, std::move(permissions),
                     [weak, heard, onSession = std::move(onSession),
                      onOther = std::move(onOther)](const platform::SocialEvent& event) {
                       const auto self = weak.lock();
                       if (!self) return;
                       if (event.type == "session") {
                         if (*heard) return;
                         *heard = true;
                         // Stored before onSession runs, because directPost reads the token inside
                         // its session handler.
                         if (event.phase == "login") self->token_ = SecretText(event.token);
                         onSession(*self, event);
                       } else if (onOther) {
                         onOther(*self, event);
                       }
                     });
}

// Leaves logged_ without a value, which logged() shows as different from the plain false after
// logOut. isLoggedIn() is false in both cases. Callers tell their listener afterwards, so the
// listener already sees the cleared state.
void FbHelper::loginFailure(const std::string& source) {
  track("loginFailed_", source);
  status("fb_loginFailed");
  logged_.reset();
  userId_.clear();
  ctx_.social->logout();
}

// Nothing is changed unless the id passes, so a bad answer keeps an earlier profile. `profile` may
// be null when the caller needs only the login state, as in internalLogin.
bool FbHelper::takeProfile(const platform::SocialEvent& event, nlohmann::json* profile) {
  const GraphAnswer answer = readGraphAnswer(event);
  const auto id = answer.id();
  // The user id goes into request paths: only a plain number is taken.
  if (!id || !friendPictureFile(*id)) return false;
  logged_ = true;
  userId_ = *id;
  ctx_.db->unlock("fb_loggedin");
  if (profile) *profile = *answer.record;
  return true;
}

// Two steps: the session answer triggers a request for "me", and only the answer to that request
// decides success. The "logged in" toast already appears after the first step.
void FbHelper::login(const std::string& id, SocialResultListener listener) {
  track("login_", id);
  platformLogin(
      permissions(),
      [id, listener](FbHelper& self, const platform::SocialEvent& event) {
        if (event.phase != "login") {
          self.loginFailure(id);
          tell(listener, failure(event.response));
          return;
        }
        self.ctx_.social->request({.path = "me"});
        self.status("fb_loggedIn");
      },
      [id, listener](FbHelper& self, const platform::SocialEvent& event) {
        if (event.type != "request") return;
        SocialResult result{.success = true};
        if (self.takeProfile(event, &result.record)) {
          // Added after takeProfile, which replaces the whole record and would wipe an earlier
          // entry.
          result.record["success"] = true;
          tell(listener, result);
          self.track("login_success_", id);
        } else {
          tell(listener, failure(event.response));
          self.track("login_error_", id);
        }
      });
}

// The login behind an operation the player started. Unlike login(), it shows no success toast and
// tracks no success; the listener hears from it only on failure, since `again` carries the
// listener onward.
void FbHelper::internalLogin(std::function<void(FbHelper&)> again, SocialResultListener listener) {
  platformLogin(
      permissions(),
      [listener](FbHelper& self, const platform::SocialEvent& event) {
        if (event.phase != "login") {
          self.loginFailure("general");
          tell(listener, failure(event.response));
          return;
        }
        self.ctx_.social->request({.path = "me"});
      },
      [again = std::move(again), listener](FbHelper& self, const platform::SocialEvent& event) {
        if (event.type != "request") return;
        if (self.takeProfile(event, nullptr)) {
          // takeProfile has just set the login state, so the repeated operation finds isLoggedIn()
          // true and sends its request instead of coming back here.
          again(self);
        } else {
          tell(listener, failure(event.response));
        }
      });
}

// A session event has three outcomes: a failed login ends with a failure, a known user goes
// straight to `send`, and an unknown one goes through internalLogin. `send` can therefore rely on
// a non-empty userId_.
void FbHelper::loginFirst(const std::string& source, std::function<void(FbHelper&)> send,
                          Handler answer, std::function<void(FbHelper&)> again,
                          SocialResultListener listener) {
  platformLogin(
      permissions(),
      [source, send = std::move(send), again = std::move(again), listener](
          FbHelper& self, const platform::SocialEvent& event) {
        if (event.phase != "login") {
          self.loginFailure(source);
          tell(listener, failure(event.response));
        } else if (self.isLoggedIn()) {
          send(self);
        } else {
          // `again` restarts the public method, so whatever that method does before loginFirst,
          // such as the tracking in getFriendScores, runs a second time.
          self.internalLogin(again, listener);
        }
      },
      [answer = std::move(answer)](FbHelper& self, const platform::SocialEvent& event) {
        if (event.type == "request") answer(self, event);
      });
}

// Pictures of one list: those not cached are fetched a few at a time, so that a long list does
// not open a connection per friend; `done` runs once every picture has been counted.
struct FbHelper::PictureBatch {
  // File names such as "1234.jpg", not bare ids.
  std::deque<std::string> waiting;
  // Pictures still to be counted, plus one held by pictures() while it sets up.
  std::size_t left = 0;
  std::function<void()> done;

  void count() {
    // The check for zero keeps the unsigned counter from wrapping. `done` is emptied before it
    // runs, so it cannot run twice and its captures are released.
    if (left > 0 && --left == 0 && done) std::exchange(done, nullptr)();
  }
};

// Example with 6 ids, one of them cached: `left` starts at 7, the cached one brings it to 6, four
// of the five waiting downloads start, and the final count here makes it 5. The five finished
// downloads then bring it to 0 and `done` runs.
void FbHelper::pictures(const std::vector<std::string>& ids, std::function<void()> done) {
  auto batch = std::make_shared<PictureBatch>();
  // The extra one also keeps `done` from running during the loops, even if a download were to
  // answer at once.
  batch->left = ids.size() + 1;
  batch->done = std::move(done);
  for (const std::string& id : ids) {
    const auto file = friendPictureFile(id);
    // An id that is not a valid picture name is counted like a cached one, so it cannot hold up
    // the list.
    if (file && !ctx_.files->exists(*file, platform::BaseFolder::Temporary)) {
      batch->waiting.push_back(*file);
    } else {
      batch->count();
    }
  }
  // The template argument is spelled out because the limit is an int and the queue size is not.
  const std::size_t first = std::min<std::size_t>(batch->waiting.size(), kMaxPictureDownloads);
  for (std::size_t i = 0; i < first; ++i) fetchNextPicture(batch);
  // The extra count of the start: an empty or fully cached list answers here.
  batch->count();
}

// Takes one file off the queue. Each finished download calls this again, so the number in flight
// stays at or below the limit set at the start.
void FbHelper::fetchNextPicture(const std::shared_ptr<PictureBatch>& batch) {
  if (batch->waiting.empty()) return;
  const std::string file = std::move(batch->waiting.front());
  batch->waiting.pop_front();
  const std::weak_ptr<FbHelper> weak = weak_from_this();
  // Cutting the 4 characters of ".jpg" gives back the id: "1234.jpg" becomes "1234".
  ctx_.social->downloadPicture(file.substr(0, file.size() - 4), file,
                               platform::BaseFolder::Temporary, [weak, batch](bool) {
                                 // The success flag is ignored: a failed picture counts as well,
                                 // so it does not block the list's answer.
                                 batch->count();
                                 if (const auto self = weak.lock()) self->fetchNextPicture(batch);
                               });
}

// The `id`s of a list's entries, at `key` inside each entry when a key is given.
std::vector<std::string> FbHelper::entryIds(const nlohmann::json& record, const char* key) {
  std::vector<std::string> ids;
  const auto data = record.find("data");
  // A record without a "data" array gives an empty list, and pictures() then runs `done` at once.
  if (data == record.end() || !data->is_array()) return ids;
  for (const auto& entry : *data) {
    const nlohmann::json* holder = &entry;
    if (key) {
      // With key "user", an entry {"user": {"id": "7"}} yields "7"; without a key the entry itself
      // must hold the id. The end() branch only gives the expression a value for non-objects,
      // which the next line skips.
      const auto inner = entry.is_object() ? entry.find(key) : entry.end();
      if (!entry.is_object() || inner == entry.end()) continue;
      holder = &*inner;
    }
    if (!holder->is_object()) continue;
    const auto id = holder->find("id");
    // Ids that are not strings are passed over.
    if (id != holder->end() && id->is_string()) ids.push_back(id->get<std::string>());
  }
  return ids;
}

// The request is copied into each lambda, because the answers come after this call has returned.
void FbHelper::getFriends(FriendsRequest request) {
  auto again = [request](FbHelper& helper) { helper.getFriends(request); };
  loginFirst(
      "general", [](FbHelper& helper) { helper.ctx_.social->request({.path = "me/friends"}); },
      [request](FbHelper& helper, const platform::SocialEvent& event) {
        GraphAnswer answer = readGraphAnswer(event);
        if (!answer.decodes()) {
          tell(request.listener, failure(answer.text));
          return;
        }
        // Moves the record out of the answer, so the answer must not be read for data after this.
        SocialResult result{.success = true, .record = std::move(*answer.record)};
        result.record["success"] = true;
        if (!request.downloadFriendPictures) {
          tell(request.listener, result);
          return;
        }
        // The listener waits until the pictures are counted. `result` is copied rather than moved
        // into the lambda: argument order is unspecified, and a move could empty the record before
        // entryIds reads it.
        helper.pictures(entryIds(result.record, nullptr),
                        [listener = request.listener, result] { tell(listener, result); });
      },
      again, request.listener);
}

void FbHelper::getFriendScores(FriendsRequest request) {
  track("getScores_", request.id);
  auto again = [request](FbHelper& helper) { helper.getFriendScores(request); };
  loginFirst(
      request.id,
      [](FbHelper& helper) {
        helper.ctx_.social->request({.path = helper.ctx_.options->fbAppID + "/scores"});
      },
      [request](FbHelper& helper, const platform::SocialEvent& event) {
        GraphAnswer answer = readGraphAnswer(event);
        // Points into answer.record, so the entries must be marked before the record is moved into
        // the result.
        nlohmann::json* data = nullptr;
        if (answer.decodes()) {
          const auto found = answer.record->find("data");
          if (found != answer.record->end() && found->is_array()) data = &*found;
        }
        // Stricter than getFriends: an answer that decodes but has no "data" array is also a
        // failure.
        if (!data) {
          tell(request.listener, {.isError = true, .errorMessage = answer.text});
          helper.track("getScores_notfriends_", request.id);
          return;
        }
        helper.track("getScores_gotfriends_", request.id);
        for (auto& entry : *data) {
          if (!entry.is_object() || !entry.contains("user")) continue;
          auto& user = entry["user"];
          // Comparing JSON with a string is false for any other type, so an id sent as a number
          // leaves the entry unmarked.
          if (user.is_object() && user.contains("id") && user["id"] == helper.userId_) {
            user["isTheCurrentUser"] = true;
          }
        }
        SocialResult result{.success = true, .record = std::move(*answer.record)};
        result.record["success"] = true;
        if (!request.downloadFriendPictures) {
          tell(request.listener, result);
          return;
        }
        helper.pictures(entryIds(result.record, "user"),
                        [listener = request.listener, result] { tell(listener, result); });
      },
      again, request.listener);
}

void FbHelper::postScore(int score, SocialResultListener listener) {
  // Score failures set `error`, whereas failure() sets `isError`. The last listener below repacks
  // login failures the same way, so callers of postScore see one form.
  const auto failed = [](const std::string& text) {
    return SocialResult{.error = true, .errorMessage = text};
  };
  loginFirst(
      "general",
      [score](FbHelper& helper) {
        // For user 42 the path is "42/scores". The request carries the app's token, not the
        // session token of the user.
        helper.ctx_.social->request(
            {.path = helper.userId_ + "/scores",
             .method = "POST",
             .fields = {{"score", std::to_string(score)},
                        {"access_token", helper.ctx_.options->fbAppToken.reveal()}}});
      },
      [score, listener, failed](FbHelper&, const platform::SocialEvent& event) {
        const GraphAnswer answer = readGraphAnswer(event);
        // The graph service answers a stored score with the bare text "true".
        if (!event.isError && !answer.decodes() && answer.text == "true") {
          SocialResult result{.success = true};
          result.record = {{"success", true}, {"scorePosted", score}};
          tell(listener, result);
        } else {
          tell(listener, failed(answer.text));
        }
      },
      [score, listener](FbHelper& helper) { helper.postScore(score, listener); },
      [listener, failed](const SocialResult& result) {
        tell(listener, failed(result.errorMessage));
      });
}

void FbHelper::postAchievement(const std::string& achievURL, SocialResultListener listener) {
  loginFirst(
      "general",
      [achievURL](FbHelper& helper) {
        helper.ctx_.social->request(
            {.path = helper.userId_ + "/achievements",
             .method = "POST",
             .fields = {{"achievement", achievURL},
                        {"access_token", helper.ctx_.options->fbAppToken.reveal()}}});
      },
      [listener](FbHelper&, const platform::SocialEvent& event) {
        const GraphAnswer answer = readGraphAnswer(event);
        std::optional<std::string> id = answer.id();
        // Accepts a bare text answer too: if it is not JSON, is no error and contains "ID", the
        // whole text becomes the id.
        if (!answer.decodes() && !event.isError && answer.text.find("ID") != std::string::npos) {
          id = answer.text;
        }
        if (!id) {
          tell(listener, failure(answer.text));
          return;
        }
        SocialResult result{.success = true};
        result.record = {{"success", true}, {"id", *id}};
        tell(listener, result);
      },
      [achievURL, listener](FbHelper& helper) { helper.postAchievement(achievURL, listener); },
      listener);
}

void FbHelper::postStory(const std::string& action,
                         const std::map<std::string, std::string>& params,
                         SocialResultListener listener) {
  loginFirst(
      "general",
      [action, params](FbHelper& helper) {
        // For user 42, namespace "app" and action "solve" the path is "42/app:solve". The caller's
        // params are sent as the fields unchanged.
        helper.ctx_.social->request(
            {.path = helper.userId_ + "/" + helper.ctx_.options->fbAppNameSpace + ":" + action,
             .method = "POST",
             .fields = params});
      },
      [listener](FbHelper&, const platform::SocialEvent& event) {
        const GraphAnswer answer = readGraphAnswer(event);
        const auto id = answer.id();
        if (!id) {
          tell(listener, failure(answer.text));
          return;
        }
        SocialResult result{.success = true};
        result.record = {{"success", true}, {"id", *id}};
        tell(listener, result);
      },
      [action, params, listener](FbHelper& helper) { helper.postStory(action, params, listener); },
      listener);
}

// Picks the way to post in a fixed order: the compose panel if asked for and available, then the
// feed dialog, then a direct post. A message that wants the panel when none is set falls through
// to the next two choices.
void FbHelper::postMessage(SocialMessage message) {
  track("postMessage_", message.id);
  if (!isLoggedIn()) {
    track("mustLogin_", message.id);
    // The whole message is kept and posted again from the top once the profile is known.
    internalLogin([message](FbHelper& helper) { helper.postMessage(message); }, message.listener);
    return;
  }
  if (message.showUI && ctx_.composePanel) {
    track("showDialog_", message.id);
    const std::weak_ptr<FbHelper> weak = weak_from_this();
    ctx_.composePanel({.message = message.message.value_or(""),
                       .picture = message.picture,
                       .folder = message.source.value_or(platform::BaseFolder::Resource),
                       .post = [weak, message](const std::string& text) {
                         // What the player wrote replaces the message's own text; caption, picture
                         // and link still come from the message.
                         if (const auto self = weak.lock()) self->directPost(message, text);
                       }});
  } else if (message.showHardCodedDialog) {
    track("hardCodedDialog_", message.id);
    feedDialog(message);
  } else {
    track("sendMessage_", message.id);
    // A message without text is sent as a single space.
    directPost(message, message.message.value_or(" "));
  }
}

void FbHelper::directPost(const SocialMessage& message, const std::string& text) {
  platformLogin(
      permissions(),
      [message, text](FbHelper& self, const platform::SocialEvent& event) {
        if (event.phase != "login") {
          self.loginFailure(message.id);
          tell(message.listener, failure(event.response));
          return;
        }
        if (!self.isLoggedIn()) return;
        const std::string caption = message.caption.value_or("");
        self.status("statusposting");
        // A photo post needs both the picture and its folder; with only one of them the message
        // goes out as a plain feed post.
        if (message.picture && message.source) {
          self.ctx_.social->request(
              {.path = "me/photos",
               .method = "POST",
               .fields = {{"access_token", self.token_.reveal()}, {"message", text + caption}},
               .source = platform::SocialImage{*message.picture, *message.source}});
        } else {
          // The link falls back to the maker's address when the message has none.
          self.ctx_.social->request(
              {.path = "me/feed",
               .method = "POST",
               .fields = {{"message", text + " " + caption},
                          {"link", message.linkURL.value_or(self.ctx_.makerWebAddress)}}});
        }
      },
      [message](FbHelper& self, const platform::SocialEvent& event) {
        if (event.type != "request") return;
        const GraphAnswer answer = readGraphAnswer(event);
        const auto id = answer.id();
        // The answer has three outcomes: undecodable text goes only to the listener, a record
        // without an id is also tracked and shown as an error, and an id means the post exists.
        if (!answer.decodes()) {
          tell(message.listener, failure(answer.text));
        } else if (!id) {
          self.track("failed_", message.id);
          self.status("statuserror");
          tell(message.listener, failure(answer.text));
        } else {
          self.track("posted_", message.id);
          self.status("status_posted");
          SocialResult result{.success = true};
          result.record = {{"success", true}, {"id", *id}};
          tell(message.listener, result);
        }
      });
}

// Passes no second handler, which platformLogin allows by testing it before the call.
void FbHelper::feedDialog(const SocialMessage& message) {
  platformLogin(
      permissions(),
      [message](FbHelper& self, const platform::SocialEvent& event) {
        if (event.phase != "login") {
          self.loginFailure(message.id);
          tell(message.listener, failure(event.response));
          return;
        }
        if (!self.isLoggedIn()) return;
        self.ctx_.social->showDialog(
            "feed", {{"name", kDefaultDialogName},
                     {"description", message.message.value_or("") + message.caption.value_or("")},
                     {"picture", self.ctx_.options->fbImageUrl},
                     {"link", message.linkURL.value_or(self.ctx_.makerWebAddress)}});
      },
      nullptr);
}

// Local state is cleared before the platform is told. `quiet` suppresses only the toast; the
// logout is still tracked.
void FbHelper::logOut(const std::string& source, bool quiet) {
  track("logout_", source);
  logged_ = false;
  userId_.clear();
  ctx_.social->logout();
  if (!quiet) status("fb_loggedOut");
}

// Needs only a session, not a stored profile, so it uses platformLogin directly instead of
// loginFirst.
void FbHelper::openFeedDialog(const std::optional<std::string>& message,
                              const std::optional<std::string>& linkURL, const std::string& id,
                              SocialResultListener listener) {
  track("inviteDialogOpen_", id);
  // platformLogin filters repeated session events only; this flag does the same for the dialog's
  // answer, so the listener is told once.
  auto answered = std::make_shared<bool>(false);
  platformLogin(
      permissions(),
      [message, linkURL, id, listener](FbHelper& self, const platform::SocialEvent& event) {
        if (event.phase != "login") {
          self.loginFailure(id);
          tell(listener, failure(event.response));
          return;
        }
        std::map<std::string, std::string> params{{"message", message.value_or(kDefaultInvite)}};
        if (linkURL) params["link"] = *linkURL;
        self.ctx_.social->showDialog("apprequests", std::move(params));
      },
      [id, listener, answered](FbHelper& self, const platform::SocialEvent& event) {
        if (event.type != "dialog" || *answered) return;
        *answered = true;
        // Success is read from the response text: one containing "request" counts as a sent
        // invite, anything else as a failure.
        if (event.response.find("request") != std::string::npos) {
          self.track("invitePosted_", id);
          SocialResult result{.success = true};
          result.record = {{"success", true}};
          tell(listener, result);
        } else {
          self.track("inviteError_", id);
          tell(listener, failure(event.response));
        }
        // Tracked after either result, so it counts the dialogs that were answered.
        self.track("invitesDone_", id);
      });
}

}  // namespace glyphtale
