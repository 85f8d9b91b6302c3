#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace glyphtale::platform {

// Identifies one request of a WebClient; 0 is never used.
using RequestId = std::uint64_t;

using WebHeaders = std::map<std::string, std::string>;

inline constexpr long kDefaultWebTimeoutMs = 30'000;
inline constexpr std::size_t kDefaultMaxBodyBytes = 4 * 1024 * 1024;

// What a request sends and how long and how much it may take.
struct WebRequestOptions {
  WebHeaders headers{};
  // Sent with every method but GET and HEAD.
  std::string body{};
  // The whole transfer, connecting included; 0 or less means the default.
  long timeoutMs = kDefaultWebTimeoutMs;
  // A larger answer is a failed request.
  std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
};

// What the listener of a finished request gets.
//
// isError is set only when no complete answer arrived (refused request, network failure,
// timeout, body over the cap, a download that could not be stored); an answer with an error
// status is not an error, and callers read `status`. A download is the exception: it keeps no
// file for a status of 400 or more, so that is an error too.
struct WebResponse {
  bool isError = false;
  // The HTTP status, 0 when no answer came.
  long status = 0;
  // The body of a request, or the destination path of a completed download.
  std::string response{};
  // Why the request failed; empty when isError is false.
  std::string errorText{};
};

using WebListener = std::function<void(const WebResponse&)>;

}  // namespace glyphtale::platform
