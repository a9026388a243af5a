#pragma once
#include "lib/toolbox/TimeSpanExtensions.h"

#include <cstdint>

namespace Kiv::Toolbox::Detail {

// Whole days and the hour, minute and second components of a duration (negative as zero).
struct TimeParts {
  int64_t Days;
  int Hours;
  int Minutes;
  int Seconds;

  static TimeParts Of(TimeSpan duration) {
    const int64_t total = duration.count() > 0 ? static_cast<int64_t>(duration.count()) : 0;
    return {total / 86400, static_cast<int>(total / 3600 % 24), static_cast<int>(total / 60 % 60),
            static_cast<int>(total % 60)};
  }
};

} // namespace Kiv::Toolbox::Detail
