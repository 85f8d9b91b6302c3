#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/files/line_log.hpp"
#include "platform/net/web_client.hpp"

namespace glyphtale::platform {

struct AnalyticsCollectorSettings {
  // Every event is appended to this file as one JSON line; empty: no file. Past `maxLogBytes`
  // the file is kept as "<file>.1" and a new one starts, so the two never fill a small disk.
  std::filesystem::path logFile{};
  std::size_t maxLogBytes = 256 * 1024;
  // Where batches are posted; empty: events stay on the device.
  std::string url{};
  std::size_t batchSize = 20;
  // Beyond this many unsent events the oldest are dropped.
  std::size_t maxQueued = 1000;
  // Keep a batch that could not be posted for the next try.
  bool keepUnsent = true;
};

// The desktop side of an analytics service: keeps each event as a JSON line on the device and
// posts them in batches, one batch in flight at a time, over the engine's web requests.
class AnalyticsCollector {
 public:
  // The request for a batch: the body as it is sent, and its headers.
  using Envelope = std::function<WebRequestOptions(const nlohmann::json& events)>;

  AnalyticsCollector(WebClient* web, AnalyticsCollectorSettings settings, Envelope envelope);
  ~AnalyticsCollector();
  AnalyticsCollector(const AnalyticsCollector&) = delete;
  AnalyticsCollector& operator=(const AnalyticsCollector&) = delete;

  void record(nlohmann::json event, bool mayPost = true);
  // Posts what is queued (a batch at a time), unless a batch is in flight. After a failed post,
  // batches wait for this call.
  void flush();

  std::size_t queued() const { return queue_.size(); }
  bool posting() const { return inFlight_ != 0; }

 private:
  void append(const nlohmann::json& event) const;
  void postBatch();

  WebClient* web_;
  AnalyticsCollectorSettings settings_;
  LineLog log_;
  Envelope envelope_;
  std::deque<nlohmann::json> queue_;
  RequestId inFlight_ = 0;
  bool failed_ = false;
  // A flush posts batch after batch until the queue is empty.
  bool draining_ = false;
};

}  // namespace glyphtale::platform
