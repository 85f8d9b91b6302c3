/*
 * Stores what each service is given in public lists, in call order, for a test to read. The
 * inherited flush is empty and leaves no entry.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/analytics_services.hpp"

namespace glyphtale::platform {

// Test doubles of the two analytics services: they record every call.
class RecordingSessionAnalytics : public SessionAnalytics {
 public:
  void start(std::string_view apiKey) override { apiKeys.emplace_back(apiKey); }
  void logEvent(std::string_view name) override { events.emplace_back(name); }

  std::vector<std::string> apiKeys;
  std::vector<std::string> events;
};

class RecordingGameAnalytics : public GameAnalytics {
 public:
  struct DesignEvent {
    std::string id;
    // Unset when the event came without a value, which a test can tell from 0.
    std::optional<double> value;
  };

  void init(const GameAnalyticsSetup& setup) override { setups.push_back(setup); }
  void newDesignEvent(std::string_view eventId, std::optional<double> value) override {
    // The id is copied, since the view may not outlast the call.
    events.push_back({std::string(eventId), value});
  }

  std::vector<GameAnalyticsSetup> setups;
  std::vector<DesignEvent> events;
};

}  // namespace glyphtale::platform
