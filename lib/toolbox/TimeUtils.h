#pragma once
#include "lib/toolbox/TimeSpanExtensions.h"

#include <chrono>
#include <string>
#include <string_view>

namespace Kiv::Toolbox {

class TimeUtils {
public:
  using Clock = std::chrono::system_clock;

  // Clock-style text: "2D 4H" from a day on, "1:02:03" from an hour on, else "03:07".
  // Negative durations read as zero.
  static std::string GetTimeString(TimeSpan duration);

  // UTC.
  static Clock::time_point Now();
  // "MM/dd/yyyy HH:mm:ss" in UTC, whole seconds.
  static std::string GetFormattedNow();
  static std::string GetFormattedTimestamp(Clock::time_point date);
  // Parses GetFormattedTimestamp's text; throws std::invalid_argument naming the text when it
  // is not one.
  static Clock::time_point GetDateFromFormattedTimestamp(std::string_view text);
  // Now() minus the parsed date.
  static TimeSpan GetElapsedTime(std::string_view text);
};

} // namespace Kiv::Toolbox
