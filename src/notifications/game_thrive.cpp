/*
 * Carries out the push client's registration, tagging and opened reports through one JSON poster
 * and a stored settings file. handleLaunchArgs schedules a registration without a token, and
 * notificationListener may bring a token before or after it; both meet in registerPlayer, which
 * lets one request run at a time. The player id from the first successful answer is stored and
 * becomes part of later paths. The context's pointers are used unchecked, so they must be set and
 * outlive this object.
 */
#include "notifications/game_thrive.hpp"

#include <ctime>
#include <utility>

#include "platform/json/json_codec.hpp"
#include "platform/json/json_fields.hpp"
#include "platform/net/form_encoding.hpp"

namespace glyphtale {
namespace {

using nlohmann::json;

constexpr std::string_view kPlayerId = "player_id";
constexpr std::string_view kOpenedPrefix = "push_notification_id_";

}  // namespace

long utcOffsetSeconds() {
  // tm_gmtoff includes daylight saving time when it is in force: two hours ahead of UTC gives
  // 7200.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

// ctx_ has to stay declared before settings_ and poster_: members are initialised in declaration
// order, and both read the runtime from it after the argument has been moved away.
GameThrive::GameThrive(GameThriveContext context)
    : ctx_(std::move(context)),
      settings_(ctx_.runtime->files().root(platform::BaseFolder::Documents) / "GameThrive.db"),
      poster_(*ctx_.runtime) {}

GameThrive::~GameThrive() {
  // The timer's callback holds a plain `this`, so it must not fire after destruction.
  registerTimer_.cancel();
}

std::string GameThrive::url(const std::string& path) const {
  return ctx_.restHost + "/api/v1/" + path;
}

void GameThrive::handleLaunchArgs(const std::optional<platform::NotificationEvent>& launch,
                                  const std::string& appId, Callback callback) {
  // Set before the launch notification is handled, because that can send a request carrying the
  // app id straight away.
  appId_ = appId;
  // If a token has arrived by then, this call does nothing while that registration is under way or
  // has succeeded; after a failure it serves as another try.
  registerTimer_ = ctx_.runtime->timers().after(kRegisterDelayMs, [this] { registerPlayer(""); });
  if (launch) notificationListener(*launch, callback);
}

json GameThrive::registrationRecord(const std::string& token) const {
  const bool android = ctx_.device->platformName == "Android";
  const bool ios = ctx_.device->platformName == "iPhone OS";
  json record{{"app_id", appId_},
              {"language", ctx_.device->localeLanguage.value_or("en")},
              {"timezone", utcOffsetSeconds()},
              {"device_type", android ? 1 : (ios ? 0 : -1)},
              {"device_os", ctx_.device->platformVersion},
              {"game_version", ctx_.device->appVersion},
              {"device_model", ctx_.device->model}};
  if (!token.empty()) record["identifier"] = token;
  if (android) record["ad_id"] = ctx_.device->deviceId;
  return record;
}

void GameThrive::registerPlayer(const std::string& token) {
  // Example: the timer registers without a token, and a token arrives before the answer. It is
  // held, the answer stores the player id, and the token then goes out to that player's on_session
  // path. Of several tokens only the last is kept.
  if (underWay_) {
    if (!token.empty()) heldToken_ = token;
    return;
  }
  // A run registers once; only a token that the first registration lacked goes after it.
  if (registered_ && (token.empty() || registeredWithToken_)) return;
  underWay_ = true;
  const auto playerId = settings_.text(kPlayerId);
  const std::string path =
      playerId ? "players/" + platform::percentEncode(*playerId) + "/on_session" : "players";
  // hadId records whether an id existed at sending time: a first registration must bring one in
  // its answer, while for on_session status 200 is enough.
  poster_.sendJson(
      url(path), "POST", registrationRecord(token),
      [this, token, hadId = playerId.has_value()](const platform::WebResponse& answer) {
        // Cleared first, or the call at the end of this handler would merely hold the token again.
        underWay_ = false;
        bool ok = !answer.isError && answer.status == 200;
        if (ok && !hadId) {
          const auto document = platform::decodeJson(answer.response);
          const auto id = document ? platform::getString(*document, "id") : std::nullopt;
          if (id && !id->empty()) {
            settings_.set(std::string(kPlayerId), *id);
          } else {
            // An answer without a usable id counts as a failure, so a later call may register
            // anew.
            ok = false;
          }
        }
        if (ok) {
          registered_ = true;
          registeredWithToken_ = registeredWithToken_ || !token.empty();
        }
        // The held token is emptied before the call and sent whether or not this request
        // succeeded.
        if (auto held = std::exchange(heldToken_, std::nullopt)) registerPlayer(*held);
      });
}

void GameThrive::tagPlayer(const std::string& key, const std::string& value) {
  tagPlayerWithTable(json{{key, value}});
}

void GameThrive::tagPlayerWithTable(const json& tags) {
  const auto playerId = settings_.text(kPlayerId);
  // Tags set before the player id is known are dropped, not queued.
  if (!playerId) return;
  poster_.sendJson(url("players/" + platform::percentEncode(*playerId)), "PUT",
                   {{"app_id", appId_}, {"tags", tags}}, {});
}

void GameThrive::notificationListener(const platform::NotificationEvent& event,
                                      const Callback& callback) {
  if (event.type == "remoteRegistration") {
    registerPlayer(event.token);
    return;
  }
  if (event.type != "remote") return;
  const json* custom = event.custom.is_object() ? &event.custom : nullptr;
  const auto id = custom ? platform::getString(*custom, "i") : std::nullopt;
  if (id && !id->empty()) {
    const std::string name = std::string(kOpenedPrefix) + *id;
    // Only the presence of the name counts. It is set before the request goes out, so a repeat of
    // the same notification finds it and sends nothing, whatever became of the first report.
    if (!settings_.get(name)) {
      settings_.set(name, "true");
      poster_.sendJson(url("notifications/" + platform::percentEncode(*id)), "PUT",
                       {{"app_id", appId_}, {"opened", true}}, {});
    }
  }
  if (const auto link = custom ? platform::getString(*custom, "u") : std::nullopt) {
    ctx_.urls->openUrl(*link);
  }
  const json* data = custom ? platform::getObject(*custom, "a") : nullptr;
  // The payload's fields are read from the sender's data.
  ctx_.push->triggerPush({{"alert", event.alert}, {"custom", data ? *data : json(nullptr)}},
                         event.startedApp);
  // Where the payload has no data, the callback gets an empty object, while triggerPush gets null.
  if (callback) callback(event.alert, data ? *data : json::object());
}

}  // namespace glyphtale
