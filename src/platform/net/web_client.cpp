#include "platform/net/web_client.hpp"

#include <strings.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "platform/net/part_file.hpp"
#include "platform/net/request_check.hpp"

namespace glyphtale::platform {

struct WebTransfer {
  RequestId id = 0;
  WebListener listener;
  std::string requestBody;  // curl reads it in place while sending
  std::size_t maxBodyBytes = 0;
  std::size_t received = 0;
  std::string body;
  std::optional<PartFile> file;
  bool overCap = false;
  bool storeFailed = false;
  std::array<char, CURL_ERROR_SIZE> errorBuffer{};
  CurlHeaderList headers;
  CurlEasy easy;
  // Last, so it detaches before the handle and the buffers it uses go.
  std::optional<CurlMultiAttachment> attachment;
};

namespace {

using SteadyClock = std::chrono::steady_clock;

long remainingMs(SteadyClock::time_point deadline) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now())
      .count();
}

class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<WebTransfer*>(user);
  const std::size_t length = size * count;
  if (length > transfer.maxBodyBytes - transfer.received) {
    transfer.overCap = true;
    return 0;
  }
  transfer.received += length;
  if (!transfer.file) {
    transfer.body.append(data, length);
  } else if (!transfer.file->write(data, length)) {
    transfer.storeFailed = true;
    return 0;
  }
  return length;
}

CurlHeaderList headerList(const WebHeaders& headers, bool& ok) {
  curl_slist* list = nullptr;
  const auto append = [&](const std::string& line) {
    curl_slist* longer = curl_slist_append(list, line.c_str());
    ok = ok && longer != nullptr;
    if (longer != nullptr) list = longer;
  };
  bool hasExpect = false;
  for (const auto& [name, value] : headers) {
    // "Name:" would tell curl to drop the header; "Name;" sends it empty.
    append(value.empty() ? name + ";" : name + ": " + value);
    hasExpect = hasExpect || strcasecmp(name.c_str(), "Expect") == 0;
  }
  // Without this curl waits for a "100 Continue" before sending larger bodies.
  if (!hasExpect) append("Expect:");
  return CurlHeaderList(list);
}

WebResponse outcome(WebTransfer& transfer, CURLcode result) {
  WebResponse response;
  curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
  const auto fail = [&](std::string text) {
    response.isError = true;
    response.errorText = std::move(text);
  };
  if (transfer.overCap || result == CURLE_FILESIZE_EXCEEDED) {
    fail("response body over " + std::to_string(transfer.maxBodyBytes) + " bytes");
  } else if (transfer.storeFailed) {
    fail("cannot write the downloaded file");
  } else if (result != CURLE_OK) {
    fail(transfer.errorBuffer[0] != '\0' ? std::string(transfer.errorBuffer.data())
                                         : std::string(curl_easy_strerror(result)));
  } else if (!transfer.file) {
    response.response = std::move(transfer.body);
  } else if (response.status >= 400) {
    fail("HTTP status " + std::to_string(response.status));
  } else if (!transfer.file->commit()) {
    fail("cannot store the downloaded file");
  } else {
    response.response = transfer.file->destination().string();
  }
  return response;
}

// Sets up the transfer's easy handle; false when curl refuses any part of it.
bool configure(WebTransfer& transfer, std::string_view url, std::string_view method,
               const WebRequestOptions& options) {
  transfer.easy.reset(curl_easy_init());
  if (!transfer.easy) return false;
  bool ok = true;
  transfer.headers = headerList(options.headers, ok);
  CURL* easy = transfer.easy.get();
  const auto set = [&](CURLoption option, auto value) {
    ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK;
  };
  // curl copies the texts it is given, but not the body or the buffers.
  set(CURLOPT_URL, std::string(url).c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, 10L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_TIMEOUT_MS, options.timeoutMs > 0 ? options.timeoutMs : kDefaultWebTimeoutMs);
  // Refuses early when the length is announced; onData catches the rest. A cap too large for
  // curl's file sizes is left to onData alone.
  if (options.maxBodyBytes > 0 &&
      options.maxBodyBytes <= static_cast<std::uint64_t>(std::numeric_limits<curl_off_t>::max())) {
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  }
  set(CURLOPT_WRITEFUNCTION, &onData);
  set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
  set(CURLOPT_ERRORBUFFER, transfer.errorBuffer.data());
  set(CURLOPT_PRIVATE, static_cast<void*>(&transfer));
  set(CURLOPT_HTTPHEADER, transfer.headers.get());
  const auto sendBody = [&] {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.requestBody.size()));
    set(CURLOPT_POSTFIELDS, transfer.requestBody.data());
  };
  if (method == "GET") {
    set(CURLOPT_HTTPGET, 1L);
  } else if (method == "HEAD") {
    set(CURLOPT_NOBODY, 1L);
  } else if (method == "POST") {
    set(CURLOPT_POST, 1L);
    sendBody();
  } else {
    set(CURLOPT_CUSTOMREQUEST, std::string(method).c_str());
    if (!transfer.requestBody.empty() || method == "PUT" || method == "PATCH") sendBody();
  }
  return ok;
}

}  // namespace

WebClient::WebClient() {
  ensureCurlReady();
  multi_.reset(curl_multi_init());
}

WebClient::~WebClient() = default;

RequestId WebClient::request(std::string_view url, std::string_view method, WebListener listener,
                             WebRequestOptions options) {
  return start(url, method, std::move(listener), std::move(options), nullptr);
}

RequestId WebClient::download(std::string_view url, std::string_view method, WebListener listener,
                              WebRequestOptions options, const std::filesystem::path& destination) {
  return start(url, method, std::move(listener), std::move(options), &destination);
}

RequestId WebClient::start(std::string_view url, std::string_view method, WebListener listener,
                           WebRequestOptions options, const std::filesystem::path* destination) {
  const RequestId id = nextId_++;
  if (auto problem = requestProblem(url, method, options.headers)) {
    refuse(id, std::move(listener), std::move(*problem));
    return id;
  }
  if (!multi_) {
    refuse(id, std::move(listener), "web requests unavailable");
    return id;
  }

  auto transfer = std::make_unique<WebTransfer>();
  transfer->id = id;
  transfer->requestBody = std::move(options.body);
  transfer->maxBodyBytes = options.maxBodyBytes;
  if (destination != nullptr) {
    std::string error;
    transfer->file = PartFile::create(*destination, error);
    if (!transfer->file) {
      refuse(id, std::move(listener), std::move(error));
      return id;
    }
  }
  bool ok = configure(*transfer, url, method, options);
  if (ok) {
    transfer->attachment.emplace(multi_.get(), transfer->easy.get());
    ok = transfer->attachment->attached();
  }
  if (!ok) {
    refuse(id, std::move(listener), "cannot start request");
    return id;
  }
  transfer->listener = std::move(listener);
  transfers_.emplace(id, std::move(transfer));
  return id;
}

void WebClient::refuse(RequestId id, WebListener listener, std::string errorText) {
  finished_.push_back({.sequence = nextSequence_++,
                       .id = id,
                       .listener = std::move(listener),
                       .response = {.isError = true, .errorText = std::move(errorText)}});
}

bool WebClient::cancel(RequestId id) {
  if (transfers_.erase(id) > 0) return true;
  const auto it = std::find_if(finished_.begin(), finished_.end(),
                               [id](const Finished& finished) { return finished.id == id; });
  if (it == finished_.end()) return false;
  finished_.erase(it);
  return true;
}

void WebClient::cancelAll() {
  transfers_.clear();
  finished_.clear();
}

void WebClient::poll(int budgetMs) {
  if (delivering_) return;
  if (!transfers_.empty()) {
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(std::max(budgetMs, 0));
    progress();
    while (finished_.empty() && !transfers_.empty()) {
      const long left = remainingMs(deadline);
      if (left <= 0) break;
      curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(left), nullptr);
      progress();
    }
  }
  deliver();
}

bool WebClient::pollUntilIdle(int maxMs) {
  if (delivering_) return !busy();
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(std::max(maxMs, 0));
  for (;;) {
    poll(static_cast<int>(std::max(remainingMs(deadline), 0L)));
    if (!busy() || remainingMs(deadline) <= 0) return !busy();
  }
}

void WebClient::progress() {
  int running = 0;
  curl_multi_perform(multi_.get(), &running);
  collectFinished();
}

void WebClient::collectFinished() {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    const CURLcode result = message->data.result;
    void* owner = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
    auto& transfer = *static_cast<WebTransfer*>(owner);
    Finished finished{.sequence = nextSequence_++,
                      .id = transfer.id,
                      .listener = std::move(transfer.listener),
                      .response = outcome(transfer, result)};
    transfers_.erase(finished.id);
    finished_.push_back(std::move(finished));
  }
}

void WebClient::deliver() {
  if (finished_.empty()) return;
  const FlagScope delivering(delivering_);
  // Requests refused from inside a listener wait for the next poll, so a listener that retries
  // at once cannot keep this loop going.
  const std::uint64_t end = nextSequence_;
  while (!finished_.empty() && finished_.front().sequence < end) {
    Finished finished = std::move(finished_.front());
    finished_.pop_front();
    if (finished.listener) finished.listener(finished.response);
  }
}

}  // namespace glyphtale::platform
