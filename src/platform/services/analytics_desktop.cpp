/*
 * Builds the two desktop analytics services on top of AnalyticsCollector, which does the logging,
 * queueing and posting. Each service decides when an event may be posted and supplies an envelope
 * that turns a batch into a request body with its headers. The envelopes capture this and read the
 * keys from the service's members when a batch goes out, which is why neither class may move its
 * state elsewhere while its collector lives.
 */
#include "platform/services/analytics_desktop.hpp"

#include <utility>

#include "platform/json/json_codec.hpp"
#include "platform/services/analytics_signature.hpp"

namespace glyphtale::platform {
namespace {

// Drops one trailing slash, so "base/" and "/session/events" give "base/session/events". An empty
// base gives an empty address, which the collector takes as "do not post".
std::string joinUrl(const std::string& base, std::string_view path) {
  if (base.empty()) return {};
  const bool slash = base.back() == '/';
  return (slash ? base.substr(0, base.size() - 1) : base) + std::string(path);
}

}  // namespace

DesktopSessionAnalytics::DesktopSessionAnalytics(WebClient* web, const Clock& clock,
                                                 DesktopAnalyticsSettings settings)
    : clock_(clock),
      collector_(web,
                 {.logFile = settings.folder / "session_events.jsonl",
                  .maxLogBytes = settings.maxLogBytes,
                  .url = joinUrl(settings.collectorUrl, "/session/events"),
                  .batchSize = settings.batchSize},
                 [this](const nlohmann::json& events) {
                   return WebRequestOptions{
                       .headers = {{"Content-Type", "application/json"}, {"X-Api-Key", apiKey_}},
                       .body = encodeJson({{"events", events}})};
                 }) {}

void DesktopSessionAnalytics::start(std::string_view apiKey) {
  apiKey_ = std::string(apiKey);
}

void DesktopSessionAnalytics::logEvent(std::string_view name) {
  // Before start has set a key, the event goes only to the file. It is not queued, so a later
  // start does not post it.
  collector_.record({{"name", name}, {"time", clock_.wallSeconds()}}, !apiKey_.empty());
}

DesktopGameAnalytics::DesktopGameAnalytics(WebClient* web, const Clock& clock,
                                           DesktopAnalyticsSettings settings, Log log)
    : web_(web), clock_(clock), settings_(std::move(settings)), log_(std::move(log)) {}

void DesktopGameAnalytics::init(const GameAnalyticsSetup& setup) {
  setup_ = setup;
  // False only on a simulator with runInSimulator off; newDesignEvent then neither records nor
  // logs.
  started_ = setup.runInSimulator || !setup.isSimulator;
  const bool mayPost = !setup.debugMode && !setup.secretKey.empty() && !setup.gameKey.empty();
  // A repeated init replaces the collector: the old one cancels its request in flight, and its
  // unsent queue is lost. When mayPost is false the empty address still leaves the file log
  // working.
  collector_ = std::make_unique<AnalyticsCollector>(
      web_,
      AnalyticsCollectorSettings{
          .logFile = settings_.folder / "game_events.jsonl",
          .maxLogBytes = settings_.maxLogBytes,
          .url = mayPost ? joinUrl(settings_.collectorUrl, "/game/" + setup.gameKey + "/events")
                         : std::string(),
          .batchSize = settings_.batchSize,
          .keepUnsent = setup.archiveEvents},
      [this](const nlohmann::json& events) {
        nlohmann::json body = {{"build", setup_.buildName}, {"events", events}};
        if (setup_.submitSystemInfo) body["system"] = setup_.systemInfo;
        std::string text = encodeJson(body);
        // The signature covers exactly the text sent as the body, so the JSON is encoded once and
        // signed before the string is moved into the request.
        WebHeaders headers = {{"Content-Type", "application/json"},
                              {"Authorization", analyticsSignature(setup_.secretKey, text)}};
        return WebRequestOptions{.headers = std::move(headers), .body = std::move(text)};
      });
}

void DesktopGameAnalytics::newDesignEvent(std::string_view eventId, std::optional<double> value) {
  if (!started_ || !collector_) return;
  nlohmann::json event = {
      {"category", "design"}, {"event_id", eventId}, {"time", clock_.wallSeconds()}};
  if (value) event["value"] = *value;
  if (setup_.debugMode && log_) log_("game analytics: " + encodeJson(event));
  // Moved only now, since the debug line above still reads the event.
  collector_->record(std::move(event));
}

void DesktopGameAnalytics::flush() {
  if (collector_) collector_->flush();
}

}  // namespace glyphtale::platform
