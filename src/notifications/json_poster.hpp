#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// One JSON request of the push client, with the tries it has left.
struct JsonRequest {
  std::string url{};
  std::string method{};
  nlohmann::json body = nlohmann::json::object();
  std::function<void(const platform::WebResponse&)> done{};
  int retries = 5;
};

// Sends JSON bodies and tries a request that got no answer at all again, up to five times, after
// a pause that doubles each time; an answer of any status goes to the completion as it is.
class JsonPoster {
 public:
  static constexpr int kRetries = 5;
  static constexpr double kFirstRetryMs = 500.0;

  explicit JsonPoster(platform::Runtime& runtime) : runtime_(runtime) {}
  ~JsonPoster();
  JsonPoster(const JsonPoster&) = delete;
  JsonPoster& operator=(const JsonPoster&) = delete;

  void sendJson(std::string url, std::string method, nlohmann::json body,
                std::function<void(const platform::WebResponse&)> done);

 private:
  void send(std::shared_ptr<JsonRequest> request);

  platform::Runtime& runtime_;
  std::vector<platform::TimerHandle> retries_;
  std::vector<platform::RequestId> inFlight_;
};

}  // namespace glyphtale
