#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace glyphtale::platform {

// The push service's plugin: it registers the device for an app and hands every push
// notification the player opens to the handler, with its message, the sender's data and the
// notification's id at the service.
class PushService {
 public:
  using Handler = std::function<void(const std::string& message, const nlohmann::json& data,
                                     const std::string& id)>;

  virtual ~PushService() = default;
  virtual void start(const std::string& appId, Handler handler) = 0;
};

}  // namespace glyphtale::platform
