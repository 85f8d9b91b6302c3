/*
 * Registers the device with the push host and then keeps one long poll after another running, each
 * started from the callback of the one before. Registration and polling share one request id, one
 * retry timer and one growing pause, as only one of them is under way at a time. Notifications in
 * an answer are posted to the notification center, and opening one calls the handler given to
 * start.
 */
#include "platform/services/push_desktop.hpp"

#include <algorithm>
#include <utility>

#include "platform/json/json_codec.hpp"
#include "platform/json/json_fields.hpp"
#include "platform/net/form_encoding.hpp"
#include "platform/text/utf8.hpp"

namespace glyphtale::platform {
namespace {

using nlohmann::json;

const WebHeaders kJsonHeaders{{"Content-Type", "application/json"}};

}  // namespace

// The limit counts bytes but whole characters are added: with maxBytes 4, "abcé" becomes "abc",
// because the two bytes of the last character would make 5.
std::string cleanAlert(std::string_view alert, std::size_t maxBytes) {
  std::string out;
  for (const std::string& ch : utf8::characters(utf8::sanitize(alert))) {
    if (out.size() + ch.size() > maxBytes) break;
    const bool control =
        ch.size() == 1 && (static_cast<unsigned char>(ch[0]) < 0x20 || ch[0] == 0x7f);
    out += control ? std::string(" ") : ch;
  }
  return out;
}

DesktopPush::DesktopPush(Runtime& runtime, NotificationCenter& center, DesktopPushSettings settings)
    : runtime_(runtime), center_(center), settings_(std::move(settings)) {}

DesktopPush::~DesktopPush() {
  // The timer, the request and the posted actions all call into this object, so each is withdrawn
  // here; a request_ of 0 means none is running.
  retryTimer_.cancel();
  if (request_ != 0) runtime_.web().cancel(request_);
  for (const std::uint64_t id : shownIds_) center_.dismiss(id);
}

void DesktopPush::start(const std::string& appId, Handler handler) {
  appId_ = appId;
  handler_ = std::move(handler);
  // Without a readable file or id the device registers as a new one and is given an id in the
  // answer.
  if (const auto text = runtime_.files().read(settings_.deviceFile, BaseFolder::Documents)) {
    if (const auto document = decodeJson(*text)) deviceId_ = getString(*document, "device_id");
  }
  registerDevice();
}

// The pauses run 1000, 2000, 4000 and so on to 32000 ms, then stay at 60000, until a success sets
// them back. The member pointer says which step is repeated.
void DesktopPush::retry(void (DesktopPush::*what)()) {
  retryTimer_ = runtime_.timers().after(retryMs_, [this, what] { (this->*what)(); });
  retryMs_ = std::min(retryMs_ * 2.0, kLongestRetryMs);
}

// A known device reports itself again, so the host knows it after its own restart.
void DesktopPush::registerDevice() {
  json body{{"app_id", appId_}};
  if (deviceId_) body["device_id"] = *deviceId_;
  request_ = runtime_.request(
      settings_.host + "/push/devices", "POST",
      [this](const WebResponse& answer) {
        // Cleared first, because poll below stores the id of the next request in the same field.
        request_ = 0;
        const auto document =
            answer.isError || answer.status != 200 ? std::nullopt : decodeJson(answer.response);
        const auto id = document ? getString(*document, "device_id") : std::nullopt;
        // An answer without a usable id is treated like a failed request, since polling needs the
        // id in its address.
        if (!id || id->empty()) {
          retry(&DesktopPush::registerDevice);
          return;
        }
        retryMs_ = kFirstRetryMs;
        // The file is written only when the id is new or has changed.
        if (id != deviceId_) {
          deviceId_ = id;
          runtime_.files().write(settings_.deviceFile, BaseFolder::Documents,
                                 encodeJson(json{{"device_id", *id}}));
        }
        poll();
      },
      {.headers = kJsonHeaders, .body = encodeJson(body)});
}

void DesktopPush::poll() {
  const std::string url = settings_.host + "/push/devices/" + percentEncode(*deviceId_) +
                          "/poll?wait=" + std::to_string(settings_.waitSeconds);
  // The client's timeout is ten seconds longer than the host's hold, 35000 ms for a wait of 25, so
  // an empty answer can arrive before the client gives up.
  request_ = runtime_.request(
      url, "GET",
      [this](const WebResponse& answer) {
        request_ = 0;
        if (answer.isError || answer.status != 200) {
          retry(&DesktopPush::poll);
          return;
        }
        retryMs_ = kFirstRetryMs;
        if (const auto document = decodeJson(answer.response)) {
          if (const json* list = getArray(*document, "notifications")) {
            for (const json& notification : *list) received(notification);
          }
        }
        // Also reached when the answer brought no notifications, so the chain of polls goes on.
        poll();
      },
      {.timeoutMs = (settings_.waitSeconds + 10) * 1000L, .maxBodyBytes = kMaxPollBytes});
}

// A notification without an alert is dropped. Missing data becomes an empty object and a missing
// id an empty string, so the handler gets a value for both.
void DesktopPush::received(const json& notification) {
  const auto alert = getString(notification, "alert");
  if (!alert) return;
  const json* data = getObject(notification, "data");
  const std::string id = getString(notification, "id").value_or("");
  const std::string shown = cleanAlert(*alert, kMaxAlertBytes);
  // Filled in after post returns, so that the action, built before the id is known, can remove it
  // from shownIds_.
  auto shownId = std::make_shared<std::uint64_t>(0);
  *shownId = center_.post(settings_.title, shown,
                          [this, shown, id, shownId, data = data ? *data : json::object()] {
                            std::erase(shownIds_, *shownId);
                            if (handler_) handler_(shown, data, id);
                          });
  shownIds_.push_back(*shownId);
}

}  // namespace glyphtale::platform
