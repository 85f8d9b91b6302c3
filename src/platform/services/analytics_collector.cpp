/*
 * Writes an event to the log file first and then, if posting is possible, queues it for the web.
 * Queued events leave in batches, and the answer to one request decides whether the next one
 * starts. Two flags steer this: draining_ lets batches shorter than batchSize go out, and failed_
 * holds back the automatic posts after a refused batch until flush is called.
 */
#include "platform/services/analytics_collector.hpp"

#include <system_error>
#include <utility>

#include "platform/json/json_codec.hpp"
#include "platform/runtime/log.hpp"

namespace glyphtale::platform {

AnalyticsCollector::AnalyticsCollector(WebClient* web, AnalyticsCollectorSettings settings,
                                       Envelope envelope)
    : web_(web),
      settings_(std::move(settings)),
      log_(settings_.logFile, settings_.maxLogBytes),
      envelope_(std::move(envelope)) {
  // With 0, postBatch would take nothing from the queue and send empty arrays.
  if (settings_.batchSize == 0) settings_.batchSize = 1;
}

AnalyticsCollector::~AnalyticsCollector() {
  // The request's listener captures this, so it must not outlive the collector.
  if (inFlight_ != 0 && web_ != nullptr) web_->cancel(inFlight_);
}

void AnalyticsCollector::record(nlohmann::json event, bool mayPost) {
  append(event);
  if (!mayPost || settings_.url.empty() || web_ == nullptr) return;
  queue_.push_back(std::move(event));
  while (queue_.size() > settings_.maxQueued) queue_.pop_front();
  if (queue_.size() >= settings_.batchSize && !failed_) flush();
}

void AnalyticsCollector::flush() {
  failed_ = false;
  draining_ = true;
  // A request in flight carries on the work: with batchSize 20 and 45 events queued, the answers
  // lead to batches of 20, 20 and 5.
  if (inFlight_ == 0 && !queue_.empty()) postBatch();
}

void AnalyticsCollector::append(const nlohmann::json& event) const {
  if (settings_.logFile.empty()) return;
  if (!log_.append(encodeJson(event))) {
    logLine("analytics: could not append to " + settings_.logFile.string());
  }
}

void AnalyticsCollector::postBatch() {
  const std::size_t count = std::min(queue_.size(), settings_.batchSize);
  nlohmann::json batch = nlohmann::json::array();
  for (std::size_t i = 0; i < count; ++i) batch.push_back(queue_[i]);
  // The events leave the queue before the request starts, so queued() does not count them; the
  // listener's copy can put them back.
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));

  inFlight_ = web_->request(
      settings_.url, "POST",
      [this, batch](const WebResponse& response) mutable {
        // Cleared first, because postBatch below stores the next request's id here.
        inFlight_ = 0;
        if (response.isError || response.status < 200 || response.status >= 300) {
          logLine("analytics: a batch was not accepted (" +
                  (response.isError ? response.errorText : std::to_string(response.status)) + ")");
          if (!settings_.keepUnsent) return;
          // Back to the front, in order; only the next explicit flush tries again, so a
          // collector that is down is not asked at every event.
          failed_ = true;
          draining_ = false;
          for (auto it = batch.rbegin(); it != batch.rend(); ++it) queue_.push_front(*it);
          while (queue_.size() > settings_.maxQueued) queue_.pop_front();
          return;
        }
        if (queue_.empty()) {
          draining_ = false;
        } else if (draining_ || queue_.size() >= settings_.batchSize) {
          postBatch();
        }
      },
      envelope_(batch));
}

}  // namespace glyphtale::platform
