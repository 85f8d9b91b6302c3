/*
 * Turns a fixed table of days into schedule entries, each with a time in seconds, a text key and,
 * on some days, a rating request or coins. Day 2 becomes time 172800, key "noti_2day" and custom
 * {"rate": true, "coins": 1}.
 */
#include "notifications/notification_schedule.hpp"

#include <array>
#include <utility>

namespace glyphtale {
namespace {

struct Day {
  int day = 0;
  bool rate = false;
  int coins = 0;
};

constexpr std::array kDays{
    Day{1},
    Day{2, true, 1},
    Day{4},
    Day{7},
    Day{9, true, 1},
    Day{12},
    Day{14, false, 1},
    Day{18},
    Day{21},
    Day{25, false, 3},
    Day{30},
    Day{35},
    Day{40, false, 3},
    Day{45},
    Day{52},
    Day{60},
    Day{67, false, 4},
    Day{75},
    Day{83},
    Day{91, false, 5},
};

}  // namespace

std::vector<ScheduleEntry> localNotifications(bool releaseBuild) {
  std::vector<ScheduleEntry> entries;
  for (const Day& day : kDays) {
    ScheduleEntry entry{.time = day.day * kSecondsPerDay,
                        .message = "noti_" + std::to_string(day.day) + "day"};
    // A day with neither keeps custom null, which the scheduling code replaces with an empty
    // object.
    if (day.rate || day.coins > 0) {
      entry.custom = nlohmann::json::object();
      if (day.rate) entry.custom["rate"] = true;
      if (day.coins > 0) entry.custom["coins"] = day.coins;
    }
    entries.push_back(std::move(entry));
  }
  // Built, then emptied: test builds schedule nothing.
  if (!releaseBuild) entries.clear();
  return entries;
}

}  // namespace glyphtale
