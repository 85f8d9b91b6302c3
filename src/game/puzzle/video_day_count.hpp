#pragma once

#include <optional>
#include <string>

namespace glyphtale {

class SaveStore;
struct Options;

// The local calendar day of a wall-clock time, as year-month-day without leading zeros.
std::string dayStamp(double wallSeconds);

// Brings the stored day of the video count up to today and gives today's count: the stored one
// on the same day, else 0 with the count removed.
int updateVideoDayCount(SaveStore& db, const std::string& today);

// Today's limit of rewarded videos from the puzzle screen.
int maxVideoAmount(const Options& options, std::optional<int> onlineDailyVideoWatchAmount);

}  // namespace glyphtale
