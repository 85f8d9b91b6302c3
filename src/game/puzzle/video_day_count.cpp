/*
 * Keeps the number of rewarded videos watched today as a saved day stamp and a saved count, which
 * holds only while the stamp equals today's, and picks the daily limit.
 */
#include "game/puzzle/video_day_count.hpp"

#include <ctime>
#include <string_view>
#include <variant>

#include "foundation/options.hpp"
#include "foundation/save_keys.hpp"
#include "foundation/save_store.hpp"

namespace glyphtale {
namespace {

constexpr std::string_view kDayName = "currentDay";
constexpr std::string_view kCountName = "currentDayWatchAmount";

}  // namespace

std::string dayStamp(double wallSeconds) {
  const auto seconds = static_cast<std::time_t>(wallSeconds);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_year counts from 1900 and tm_mon from 0, so a tm_mon of 2 prints as 3.
  return std::to_string(local.tm_year + 1900) + "-" + std::to_string(local.tm_mon + 1) + "-" +
         std::to_string(local.tm_mday);
}

int updateVideoDayCount(SaveStore& db, const std::string& today) {
  const auto dayKey = dbid(kDayName);
  const auto countKey = dbid(kCountName);
  if (!dayKey || !countKey) return 0;
  const auto stored = db.retrieve(*dayKey);
  // The type is tested first because std::get throws on another type; such a value is handled as a
  // new day.
  if (stored && std::holds_alternative<std::string>(*stored) &&
      std::get<std::string>(*stored) == today) {
    const auto count = db.retrieve(*countKey);
    return count ? static_cast<int>(db.getNum(count)) : 0;
  }
  db.store(*dayKey, today);
  db.remove(*countKey);
  return 0;
}

int maxVideoAmount(const Options& options, std::optional<int> onlineDailyVideoWatchAmount) {
  // An online value wins even when it is 0, which leaves no videos.
  if (onlineDailyVideoWatchAmount) return *onlineDailyVideoWatchAmount;
  if (options.dailyVideoWatchAmount > 0) return options.dailyVideoWatchAmount;
  return 5;
}

}  // namespace glyphtale
