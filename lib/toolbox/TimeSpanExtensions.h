#pragma once
#include <chrono>
#include <string>

namespace Kiv::Toolbox {

using TimeSpan = std::chrono::duration<double>;

class TimeSpanExtensions {
public:
  // Compact text from the largest non-zero unit on, at most precision units and never past
  // seconds: 1d5h, 2h7m, 2m30s, 45s. Negative durations read as zero.
  static std::string ToTimerText(TimeSpan duration, int precision);
};

} // namespace Kiv::Toolbox
