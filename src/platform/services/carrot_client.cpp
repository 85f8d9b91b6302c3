/*
 * Talks to the service with form-encoded POST requests and reads its JSON answers. The calls build
 * on each other: init stores the app ids, validateUser trades the access token for a session, and
 * postAction sends that session with its action. A call made too early goes to refuse, which
 * reports through a timer, so the caller gets its callback later in that case too. Requests and
 * refusals are tracked so that the destructor can cancel them.
 */
#include "platform/services/carrot_client.hpp"

#include <memory>
#include <utility>

#include "platform/json/json_codec.hpp"
#include "platform/net/form_encoding.hpp"

namespace glyphtale::platform {

namespace {

// The text field `key` of a JSON answer, or empty.
std::string fieldOf(const std::string& answer, const char* key) {
  // Text that is not JSON, a JSON value that is not an object, a missing key and a field that is
  // not a string all give the empty string, so callers need only one check.
  const auto decoded = decodeJson(answer);
  if (!decoded || !decoded->is_object()) return {};
  const auto found = decoded->find(key);
  return found != decoded->end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

// The request listeners use this object, and a refusal would call back an owner that may be gone
// too.
CarrotClient::~CarrotClient() {
  for (const RequestId id : inFlight_) runtime_.web().cancel(id);
  for (const TimerHandle& refusal : refusals_) refusal.cancel();
}

void CarrotClient::refuse(CarrotDone done, std::string why) {
  // A later step reports it, as an answer would come.
  refusals_.push_back(runtime_.timers().after(0, [done = std::move(done), why = std::move(why)] {
    if (done) done(false, why);
  }));
}

bool CarrotClient::init(std::string fbAppId, std::optional<std::string> carrotAppId) {
  fbAppId_ = std::move(fbAppId);
  carrotAppId_ = carrotAppId.value_or("");
  // A session belongs to the ids it was opened with, so after init the player has to be validated
  // again.
  session_.clear();
  return !carrotAppId_.empty() && !host_.empty();
}

void CarrotClient::validateUser(const std::string& accessToken, CarrotDone done) {
  if (carrotAppId_.empty() || host_.empty()) {
    refuse(std::move(done), "no Carrot app id");
    return;
  }
  post("/users", {{"app_id", carrotAppId_}, {"fb_app_id", fbAppId_}, {"access_token", accessToken}},
       [this, done = std::move(done)](const WebResponse& response) {
         const std::string session =
             response.status == 201 ? fieldOf(response.response, "session") : "";
         // Stored even when empty: a failed validation also ends a session that an earlier one
         // opened. It is set before done runs, so done can already call postAction.
         session_ = session;
         if (done)
           done(!session.empty(), response.isError ? response.errorText : response.response);
       });
}

void CarrotClient::postAction(const std::string& action, const std::string& object,
                              CarrotDone done) {
  if (session_.empty()) {
    refuse(std::move(done), "the player is not validated");
    return;
  }
  post("/actions", {{"session", session_}, {"action", action}, {"object", object}},
       [done = std::move(done)](const WebResponse& response) {
         // Status 201 alone is not enough; the answer must also name a non-empty "id".
         const bool ok = response.status == 201 && !fieldOf(response.response, "id").empty();
         if (done) done(ok, response.isError ? response.errorText : response.response);
       });
}

void CarrotClient::post(const std::string& path, const std::map<std::string, std::string>& fields,
                        std::function<void(const WebResponse&)> done) {
  // The id is known only once the request has started; the listener drops it when it ends.
  auto id = std::make_shared<RequestId>(0);
  *id = runtime_.request(host_ + path, "POST",
                         [this, id, done = std::move(done)](const WebResponse& response) {
                           // Removed before done runs, so the set holds only requests that are
                           // still waiting for their answer.
                           inFlight_.erase(*id);
                           done(response);
                         },
                         {.headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                          .body = formEncode(fields),
                          .maxBodyBytes = 64 * 1024});
  // The answer has to arrive after request has returned, since the listener erases the id stored
  // here.
  inFlight_.insert(*id);
}

}  // namespace glyphtale::platform
