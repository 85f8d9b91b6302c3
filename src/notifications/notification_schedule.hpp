#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace glyphtale {

// One local notification of the schedule ("content_notifications").
struct ScheduleEntry {
  // Seconds from the moment of scheduling; whole days.
  long long time = 0;
  // The text key of its message.
  std::string message{};
  nlohmann::json custom = nullptr;
  std::optional<int> badge{};
  std::optional<std::string> sound{};
};

inline constexpr long long kSecondsPerDay = 86'400;

// The twenty notifications of the first 91 days; test builds schedule none.
std::vector<ScheduleEntry> localNotifications(bool releaseBuild);

}  // namespace glyphtale
