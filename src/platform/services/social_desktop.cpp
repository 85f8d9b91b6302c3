/*
 * Runs the browser login, graph requests, dialogs and picture downloads of the desktop's social
 * service. login opens the loopback redirect and then the browser; the poller watches for the
 * redirect, stores its token and tells the listener, and later requests carry that token. Results
 * known at once are queued and delivered by the poller, so a listener is not called from inside
 * the call that caused them. Web answers go to the listener that was set when the request or
 * dialog was started.
 */
#include "platform/services/social_desktop.hpp"

#include <openssl/rand.h>

#include <algorithm>
#include <random>

#include "platform/json/json_codec.hpp"
#include "platform/native/url_opener.hpp"
#include "platform/net/form_encoding.hpp"

namespace glyphtale::platform {
namespace {

std::string dialogTitle(std::string_view action) {
  return action == "apprequests" ? "Invite friends" : "Share";
}

}  // namespace

// Gives 32 hex digits from 16 random bytes. The system's random device steps in when OpenSSL can't
// deliver, as bytes would otherwise be left unset.
std::string randomHex() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof(bytes)) != 1) {
    std::random_device device;
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(device());
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const unsigned char byte : bytes) {
    // The high half of the byte comes first, so 0x3f becomes "3f".
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
  }
  return out;
}

// Listeners get the text of a JSON object or array either way: a plain value such as true, or text
// that isn't JSON, is wrapped in an object as a string.
std::string DesktopSocial::answerText(const std::string& body) {
  const auto document = decodeJson(body);
  if (document && (document->is_object() || document->is_array())) return body;
  return encodeJson(nlohmann::json{{std::string(kNonJsonResultKey), body}});
}

DesktopSocial::DesktopSocial(Runtime& runtime, UrlOpener& urls, DesktopSocialSettings settings)
    : runtime_(runtime),
      urls_(urls),
      settings_(std::move(settings)),
      poller_(runtime.addPoller([this](double budgetMs) { poll(budgetMs); })) {}

DesktopSocial::~DesktopSocial() {
  // The poller holds this object's address, so it must not outlive it.
  runtime_.removePoller(poller_);
  for (const RequestId id : inFlight_) runtime_.web().cancel(id);
}

std::string DesktopSocial::url(std::string_view path) const {
  // Each segment is encoded, so nothing in a path can climb out of the graph.
  std::string out = settings_.host + "/graph";
  std::size_t start = 0;
  // For "me/friends" the segments are "me" and "friends". At the last one find gives npos, which
  // min turns into the path's length, and start then passes it and ends the loop. An empty path
  // still adds one slash.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    out += "/" + percentEncode(path.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

WebHeaders DesktopSocial::authorization() const {
  if (token_.empty()) return {};
  return {{"Authorization", "Bearer " + token_}};
}

// Queued events are delivered in order at the next poll.
void DesktopSocial::later(SocialListener listener, SocialEvent event) {
  queued_.emplace_back(std::move(listener), std::move(event));
}

void DesktopSocial::login(std::string_view appId, std::vector<std::string> permissions,
                          SocialListener listener) {
  listener_ = std::move(listener);
  // With a token at hand the login succeeds without opening the browser.
  if (!token_.empty()) {
    later(listener_, {.type = "session", .phase = "login", .token = token_});
    return;
  }
  // A login already waiting for the browser answers the new listener.
  if (redirect_.isOpen()) return;
  // A fresh state for each attempt ties the redirect to it: a request carrying another state is
  // refused.
  const std::string state = randomHex();
  std::string scope;
  for (const std::string& permission : permissions) {
    scope += (scope.empty() ? "" : ",") + permission;
  }
  // Opened before the page address is built, since the redirect address contains the port chosen
  // here.
  if (!redirect_.open(state)) {
    later(listener_, {.type = "session", .phase = "loginFailed", .isError = true});
    return;
  }
  const std::string page = settings_.host + "/login?" +
                           formEncode({{"app_id", std::string(appId)},
                                       {"scope", scope},
                                       {"redirect_uri", redirect_.redirectUri()},
                                       {"state", state}});
  if (!urls_.openUrl(page)) {
    // Left open, the socket would make the next login return early as if a browser were still at
    // work.
    redirect_.close();
    later(listener_, {.type = "session", .phase = "loginFailed", .isError = true});
    return;
  }
  loginDeadline_ = runtime_.nowMs() + settings_.loginTimeoutMs;
}

// The socket is closed before the listener runs, so a listener that calls login again isn't
// stopped by the check for an open redirect.
void DesktopSocial::endLogin(SocialEvent event) {
  redirect_.close();
  if (listener_) listener_(event);
}

void DesktopSocial::logout() {
  token_.clear();
}

void DesktopSocial::request(SocialRequest request) {
  WebRequestOptions options{.headers = authorization(), .maxBodyBytes = settings_.maxAnswerBytes};
  std::string address = url(request.path);
  // GET carries its fields in the address. Other methods put them in the body, as multipart when a
  // source file is given and as a plain form otherwise.
  if (request.method == "GET") {
    if (!request.fields.empty()) address += "?" + formEncode(request.fields);
  } else if (request.source) {
    const auto data = runtime_.files().read(request.source->file, request.source->folder);
    // A missing or too large file is answered through the queue, and nothing is sent.
    if (!data || data->size() > settings_.maxUploadBytes) {
      later(listener_, {.type = "request", .isError = true, .response = "image not readable"});
      return;
    }
    MultipartBody body = multipartBody(request.fields, "source", request.source->file, *data,
                                       "glyphtale" + randomHex());
    options.headers["Content-Type"] = body.contentType;
    options.body = std::move(body.body);
  } else {
    options.headers["Content-Type"] = "application/x-www-form-urlencoded";
    options.body = formEncode(request.fields);
  }
  // Callbacks hold the object weakly, as they may run after it is gone. This needs the object to
  // be owned by a shared_ptr; without one the weak pointer is empty and a dialog's answer would be
  // ignored.
  const std::weak_ptr<DesktopSocial> weak = weak_from_this();
  // The callback needs the id that request returns only after taking the callback, so both share
  // this cell.
  auto id = std::make_shared<RequestId>(0);
  *id = runtime_.request(
      address, request.method,
      [weak, id, listener = listener_](const WebResponse& response) {
        if (const auto self = weak.lock()) std::erase(self->inFlight_, *id);
        if (!listener) return;
        // A status of 400 or more counts as failure just like a transport error. The failed body
        // is passed on unchanged, a good one goes through answerText.
        const bool failed = response.isError || response.status >= 400;
        listener({.type = "request",
                  .isError = failed,
                  .response = failed ? response.response : answerText(response.response)});
      },
      std::move(options));
  inFlight_.push_back(*id);
}

void DesktopSocial::showDialog(std::string_view action, std::map<std::string, std::string> params) {
  // The message wins over the description. Missing keys read as empty text, which operator[] can
  // add because params is a local copy.
  const std::string message =
      params.contains("message") ? params["message"] : params["description"];
  PanelContent content{.title = dialogTitle(action),
                       .message = message,
                       .link = params["link"],
                       .confirmLabel = action == "apprequests" ? "Send" : "Post"};
  const std::weak_ptr<DesktopSocial> weak = weak_from_this();
  // Replaces a panel that was still there. The authorization is read only on confirmation, so a
  // login or logout made while the panel is open counts.
  dialog_ = std::make_unique<SocialPanel>(
      runtime_, std::move(content),
      [weak, action = std::string(action), params, listener = listener_](bool confirmed) {
        const auto self = weak.lock();
        if (!self) return;
        if (!confirmed) {
          // Cancelling is not an error: the event has isError unset, and didComplete false tells
          // it apart.
          self->later(listener,
                      {.type = "dialog", .didComplete = false, .response = "fbconnect://cancel"});
          return;
        }
        WebRequestOptions options{.headers = self->authorization(),
                                  .body = formEncode(params),
                                  .maxBodyBytes = self->settings_.maxAnswerBytes};
        options.headers["Content-Type"] = "application/x-www-form-urlencoded";
        self->runtime_.request(
            self->settings_.host + "/dialog/" + percentEncode(action), "POST",
            [listener](const WebResponse& response) {
              if (!listener) return;
              const bool ok = !response.isError && response.status < 400;
              listener({.type = "dialog",
                        .isError = !ok,
                        .didComplete = ok,
                        .response = response.response});
            },
            std::move(options));
      });
}

void DesktopSocial::downloadPicture(std::string_view userId, std::string filename,
                                    BaseFolder folder, std::function<void(bool)> done) {
  WebRequestOptions options{.headers = authorization(), .maxBodyBytes = settings_.maxPictureBytes};
  runtime_.download(
      url(std::string(userId) + "/picture"), "GET",
      [done = std::move(done)](const WebResponse& response) {
        // The flag handed over is the error flag, so true means the download failed.
        if (done) done(response.isError);
      },
      std::move(options), filename, folder);
}

void DesktopSocial::poll(double budgetMs) {
  while (!queued_.empty()) {
    // Taken off the queue before the call, so the listener may queue further events; the loop
    // delivers those in the same pass.
    auto [listener, event] = std::move(queued_.front());
    queued_.pop_front();
    if (listener) listener(event);
  }
  // The panel is destroyed here, on a later poll, and not from within its own callback.
  if (dialog_ && !dialog_->isOpen()) dialog_.reset();
  if (dialog_) dialog_->raise();
  if (!redirect_.isOpen()) return;
  // The wait is the smaller of the setting and the frame's budget, cut to whole milliseconds: a
  // budget of 3.7 allows at most 3.
  const int wait = std::min(settings_.redirectWaitMs, static_cast<int>(budgetMs));
  if (const auto outcome = redirect_.poll(wait)) {
    if (outcome->ok) {
      // Stored before the listener is called, so requests it makes from there are already
      // authorized.
      token_ = outcome->token;
      endLogin({.type = "session", .phase = "login", .token = token_});
    } else {
      endLogin({.type = "session", .phase = "loginFailed", .isError = true});
    }
  } else if (runtime_.nowMs() >= loginDeadline_) {
    // Looked at only when the poll brought no outcome, so a redirect that is read in the same step
    // as the deadline still counts.
    endLogin({.type = "session", .phase = "loginFailed", .isError = true});
  }
}

}  // namespace glyphtale::platform
