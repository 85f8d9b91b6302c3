/*
 * Posts JSON through the runtime and repeats failed requests by timer. The answer handler and the
 * retry timer share one record per request, so its retry count carries over from try to try. Ids
 * in flight and pending timers are kept so that destruction can stop both.
 */
#include "notifications/json_poster.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/json/json_codec.hpp"

namespace glyphtale {

JsonPoster::~JsonPoster() {
  // Timers and answer handlers capture this object, so neither may outlive it.
  for (const platform::TimerHandle& timer : retries_) timer.cancel();
  for (const platform::RequestId id : inFlight_) runtime_.web().cancel(id);
}

void JsonPoster::sendJson(std::string url, std::string method, nlohmann::json body,
                          std::function<void(const platform::WebResponse&)> done) {
  send(std::make_shared<JsonRequest>(JsonRequest{.url = std::move(url),
                                                 .method = std::move(method),
                                                 .body = std::move(body),
                                                 .done = std::move(done),
                                                 .retries = kRetries}));
}

void JsonPoster::send(std::shared_ptr<JsonRequest> request) {
  // The id exists only once request() has returned, so the handler reads it through a shared slot.
  auto id = std::make_shared<platform::RequestId>(0);
  *id = runtime_.request(
      request->url, request->method,
      [this, request, id](const platform::WebResponse& answer) {
        std::erase(inFlight_, *id);
        if (answer.isError && request->retries > 0) {
          // With 5 retries left, tried is 0 and the pause 500 ms; with 1 left it is 4 and the
          // pause 8000 ms.
          const int tried = kRetries - request->retries;
          --request->retries;
          std::erase_if(retries_, [](const auto& t) { return !t.isActive(); });
          retries_.push_back(runtime_.timers().after(kFirstRetryMs * std::pow(2.0, tried),
                                                     [this, request] { send(request); }));
          return;
        }
        if (request->done) request->done(answer);
      },
      {.headers = {{"Content-Type", "application/json"}, {"Accept-Language", "en-US"}},
       .body = platform::encodeJson(request->body)});
  inFlight_.push_back(*id);
}

}  // namespace glyphtale
