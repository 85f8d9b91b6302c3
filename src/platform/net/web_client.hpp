#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "platform/net/curl_handles.hpp"
#include "platform/net/web_request.hpp"

namespace glyphtale::platform {

// One transfer in flight; defined where WebClient is implemented.
struct WebTransfer;

// Web requests and downloads on libcurl's multi interface. Nothing happens behind the caller's
// back: transfers progress and listeners run only inside poll(), on the calling thread.
//
// A listener may start new requests or cancel others; it must not destroy the client. A request
// that is refused before it starts (scheme, method, headers, download folder) still reports, as
// an error, at the next poll.
class WebClient {
 public:
  WebClient();
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  RequestId request(std::string_view url, std::string_view method, WebListener listener,
                    WebRequestOptions options = {});
  // Stores the body at `destination` (a full path, already checked by the caller) once it has
  // arrived whole with a status below 400; otherwise any file already there is left alone.
  RequestId download(std::string_view url, std::string_view method, WebListener listener,
                     WebRequestOptions options, const std::filesystem::path& destination);

  // Stops a request; its listener will not run. False when it had already been reported.
  bool cancel(RequestId id);
  // Stops every request not yet reported; none of their listeners will run.
  void cancelAll();

  // Lets transfers progress for up to budgetMs real milliseconds, returning early once one has
  // finished, and reports every finished request to its listener. Returns at once when nothing
  // is in flight. Does nothing when called from a listener.
  void poll(int budgetMs);
  // Polls until nothing is in flight or maxMs have passed; true when idle.
  bool pollUntilIdle(int maxMs);

  // Requests started and not yet reported.
  std::size_t inFlight() const { return transfers_.size() + finished_.size(); }
  bool busy() const { return inFlight() > 0; }

 private:
  struct Finished {
    std::uint64_t sequence = 0;
    RequestId id = 0;
    WebListener listener{};
    WebResponse response{};
  };

  RequestId start(std::string_view url, std::string_view method, WebListener listener,
                  WebRequestOptions options, const std::filesystem::path* destination);
  void refuse(RequestId id, WebListener listener, std::string errorText);
  void progress();
  void collectFinished();
  void deliver();

  CurlMulti multi_;
  // Declared after multi_ so that transfers detach before the multi handle goes.
  std::map<RequestId, std::unique_ptr<WebTransfer>> transfers_;
  std::deque<Finished> finished_;
  RequestId nextId_ = 1;
  std::uint64_t nextSequence_ = 0;
  bool delivering_ = false;
};

}  // namespace glyphtale::platform
