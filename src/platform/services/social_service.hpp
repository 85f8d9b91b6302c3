#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/base_folder.hpp"

namespace glyphtale::platform {

// One answer of the social network. Logins answer with the type "session" and the phase
// "login" (with the access token) or "loginFailed"; graph requests with "request" and the
// answer's raw text; dialogs with "dialog", whether it completed and what it returned.
struct SocialEvent {
  std::string type{};
  std::string phase{};
  bool isError = false;
  bool didComplete = false;
  // The raw text of a request's or a dialog's answer. An answer that is not a JSON document
  // comes as a record with the single key kNonJsonResultKey holding the text.
  std::string response{};
  // A secret: passed on to the graph service only, never written or shown.
  std::string token{};
};

inline constexpr std::string_view kNonJsonResultKey = "FACEBOOK_NON_JSON_RESULT";

using SocialListener = std::function<void(const SocialEvent&)>;

// An image file sent with a graph request (the field `source`).
struct SocialImage {
  std::string file{};
  BaseFolder folder = BaseFolder::Resource;
};

// A graph request: the path on the graph service ("me", "me/friends", ...), GET or POST, and the
// fields.
struct SocialRequest {
  std::string path{};
  std::string method = "GET";
  std::map<std::string, std::string> fields{};
  std::optional<SocialImage> source{};
};

// The platform's social network. The listener given to `login` hears the login's answer and
// the answers of every request and dialog started after it, until the next login. Answers
// arrive on the event thread, never from inside the call that caused them.
class SocialService {
 public:
  virtual ~SocialService() = default;

  virtual void login(std::string_view appId, std::vector<std::string> permissions,
                     SocialListener listener) = 0;
  virtual void logout() = 0;
  virtual void request(SocialRequest request) = 0;
  // "feed" or "apprequests" with the dialog's fields.
  virtual void showDialog(std::string_view action, std::map<std::string, std::string> params) = 0;
  // The picture of a user, stored as `filename` in a writable folder; `done` hears whether it
  // failed. A failed download keeps no file.
  virtual void downloadPicture(std::string_view userId, std::string filename, BaseFolder folder,
                               std::function<void(bool isError)> done) = 0;
};

}  // namespace glyphtale::platform
