#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/runtime.hpp"

namespace glyphtale::platform {

// How a call to the social-achievement service ended: accepted or not, and the service's answer
// (or why nothing was sent).
using CarrotDone = std::function<void(bool ok, const std::string& answer)>;

// The client of the social-achievement service (`host`, e.g. the development server's
// "/carrot"): the player's validation with the social login's token, then actions on objects in
// the session that the validation opened. Nothing is sent before `init` with a Carrot app id.
// The token goes only into the validation's body, never into a log line or an answer.
class CarrotClient {
 public:
  CarrotClient(Runtime& runtime, std::string host) : runtime_(runtime), host_(std::move(host)) {}
  ~CarrotClient();
  CarrotClient(const CarrotClient&) = delete;
  CarrotClient& operator=(const CarrotClient&) = delete;

  // False without a Carrot app id or a host: then every call fails at once.
  bool init(std::string fbAppId, std::optional<std::string> carrotAppId);
  void validateUser(const std::string& accessToken, CarrotDone done);
  // Fails at once while no validation has succeeded.
  void postAction(const std::string& action, const std::string& object, CarrotDone done);
  bool isValidated() const { return !session_.empty(); }

 private:
  void refuse(CarrotDone done, std::string why);
  void post(const std::string& path, const std::map<std::string, std::string>& fields,
            std::function<void(const WebResponse&)> done);

  Runtime& runtime_;
  std::string host_;
  std::string fbAppId_;
  std::string carrotAppId_;
  std::string session_;
  std::set<RequestId> inFlight_;
  std::vector<TimerHandle> refusals_;
};

}  // namespace glyphtale::platform
