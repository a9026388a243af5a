/*
 * Formats durations as clock text and converts system-clock times to and from one fixed UTC
 * timestamp layout. The parser reads the layout the formatter writes, which drops fractions of a
 * second, and GetElapsedTime subtracts the parsed time from Now.
 */
#include "lib/toolbox/TimeUtils.h"

#include "lib/toolbox/TimeParts.h"

#include <cstdio>
#include <fmt/format.h>
#include <stdexcept>
#include <string>

namespace Kiv::Toolbox {
namespace chrono = std::chrono;

std::string TimeUtils::GetTimeString(TimeSpan duration) {
  const Detail::TimeParts t = Detail::TimeParts::Of(duration);
  if (t.Days > 0) return fmt::format("{}D {}H", t.Days, t.Hours);
  if (t.Hours > 0) return fmt::format("{}:{:02}:{:02}", t.Hours, t.Minutes, t.Seconds);
  return fmt::format("{:02}:{:02}", t.Minutes, t.Seconds);
}

TimeUtils::Clock::time_point TimeUtils::Now() { return Clock::now(); }

std::string TimeUtils::GetFormattedNow() { return GetFormattedTimestamp(Now()); }

std::string TimeUtils::GetFormattedTimestamp(Clock::time_point date) {
  // floor rounds toward the past where a cast would round toward zero, so one second before the
  // 1970 epoch becomes 12/31/1969 23:59:59 and the time of day is not negative.
  const auto seconds = chrono::floor<chrono::seconds>(date);
  const auto day = chrono::floor<chrono::days>(seconds);
  const chrono::year_month_day ymd{day};
  const chrono::hh_mm_ss clock{seconds - day};
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(ymd.month()),
                     static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

TimeUtils::Clock::time_point TimeUtils::GetDateFromFormattedTimestamp(std::string_view text) {
  // sscanf needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  int month, day, year, hour, minute, second, consumed = 0;
  // %n stores how many characters were read and is not counted in the 6; comparing it with the
  // length rejects trailing text.
  const bool scanned = std::sscanf(copy.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute,
                                   &second, &consumed) == 6 &&
                       consumed == static_cast<int>(copy.size());
  // After a failed scan some fields may be unset, so zeros replace them; ok() rejects impossible
  // dates such as 02/30.
  const chrono::year_month_day ymd{chrono::year{scanned ? year : 0}, chrono::month(scanned ? month : 0),
                                   chrono::day(scanned ? day : 0)};
  if (!scanned || !ymd.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw std::invalid_argument(fmt::format("Not a timestamp (MM/dd/yyyy HH:mm:ss): '{}'", text));
  return chrono::sys_days{ymd} + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

TimeSpan TimeUtils::GetElapsedTime(std::string_view text) { return Now() - GetDateFromFormattedTimestamp(text); }

} // namespace Kiv::Toolbox
