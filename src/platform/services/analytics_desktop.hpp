#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/analytics_collector.hpp"
#include "platform/services/analytics_services.hpp"
#include "platform/time/clock.hpp"

namespace glyphtale::platform {

// Where the desktop services keep and send their events.
struct DesktopAnalyticsSettings {
  // The folder the JSON-lines files go into (the documents folder).
  std::filesystem::path folder{};
  // The collector's base address; empty: nothing is posted.
  std::string collectorUrl{};
  std::size_t batchSize = 20;
  // Each log file's bound (see AnalyticsCollectorSettings).
  std::size_t maxLogBytes = 256 * 1024;
};

// Session analytics on the desktop: "session_events.jsonl", posted to <collector>/session/events
// with the API key in the header "X-Api-Key".
class DesktopSessionAnalytics : public SessionAnalytics {
 public:
  DesktopSessionAnalytics(WebClient* web, const Clock& clock, DesktopAnalyticsSettings settings);

  void start(std::string_view apiKey) override;
  void logEvent(std::string_view name) override;
  void flush() override { collector_.flush(); }

 private:
  const Clock& clock_;
  std::string apiKey_;
  AnalyticsCollector collector_;
};

// Game analytics on the desktop: "game_events.jsonl", posted to <collector>/game/<game key>/events,
// each batch signed with the secret key in the header "Authorization". In debug mode every event
// is written to the console and nothing is posted; without a secret key nothing is posted either.
class DesktopGameAnalytics : public GameAnalytics {
 public:
  using Log = std::function<void(std::string_view line)>;

  DesktopGameAnalytics(WebClient* web, const Clock& clock, DesktopAnalyticsSettings settings,
                       Log log);

  void init(const GameAnalyticsSetup& setup) override;
  void newDesignEvent(std::string_view eventId, std::optional<double> value) override;
  void flush() override;

 private:
  WebClient* web_;
  const Clock& clock_;
  DesktopAnalyticsSettings settings_;
  Log log_;
  GameAnalyticsSetup setup_{};
  bool started_ = false;
  std::unique_ptr<AnalyticsCollector> collector_;
};

}  // namespace glyphtale::platform
