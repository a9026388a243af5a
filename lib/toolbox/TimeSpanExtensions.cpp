/*
 * Builds short timer text by splitting a duration into units and printing from the first non-zero
 * one.
 */
#include "lib/toolbox/TimeSpanExtensions.h"

#include "lib/toolbox/TimeParts.h"

#include <fmt/format.h>

namespace Kiv::Toolbox {

std::string TimeSpanExtensions::ToTimerText(TimeSpan duration, int precision) {
  const Detail::TimeParts parts = Detail::TimeParts::Of(duration);
  const int64_t values[] = {parts.Days, parts.Hours, parts.Minutes, parts.Seconds};
  size_t unit = 0;
  while (unit + 1 < Formats.size() && values[unit] == 0) ++unit;
  std::string text;
  // Zero units after the first are kept: 3605 seconds at precision 3 gives 1h0m5s.
  for (int shown = 0; unit < Formats.size() && shown < precision; ++unit, ++shown)
    fmt::format_to(std::back_inserter(text), fmt::runtime(Formats[unit]), values[unit]);
  return text;
}

} // namespace Kiv::Toolbox
