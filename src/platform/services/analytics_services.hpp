#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace glyphtale::platform {

// The session-analytics service: named usage events under an API key.
class SessionAnalytics {
 public:
  virtual ~SessionAnalytics() = default;
  virtual void start(std::string_view apiKey) = 0;
  virtual void logEvent(std::string_view name) = 0;
  // Sends what is waiting, where the service batches.
  virtual void flush() {}
};

// How the game-analytics service is started. The secret key signs what is sent; it is never
// written anywhere.
struct GameAnalyticsSetup {
  bool runInSimulator = true;
  bool isSimulator = false;
  bool submitSystemInfo = true;
  bool archiveEvents = true;
  bool debugMode = false;
  std::string gameKey{};
  std::string secretKey{};
  std::string buildName{};
  // Sent with every batch when submitSystemInfo is set.
  std::map<std::string, std::string> systemInfo{};
};

// The game-analytics service: design events, ids of parts joined by colons, most with a value.
class GameAnalytics {
 public:
  virtual ~GameAnalytics() = default;
  virtual void init(const GameAnalyticsSetup& setup) = 0;
  virtual void newDesignEvent(std::string_view eventId, std::optional<double> value) = 0;
  virtual void flush() {}
};

}  // namespace glyphtale::platform
