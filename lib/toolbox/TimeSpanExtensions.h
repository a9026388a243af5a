#pragma once
#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace Kiv::Toolbox {

using TimeSpan = std::chrono::duration<double>;

class TimeSpanExtensions {
public:
  // The unit patterns ToTimerText joins, days to seconds: each prints its component without
  // leading zeros, then the unit letter.
  static constexpr std::array<std::string_view, 4> Formats{"{}d", "{}h", "{}m", "{}s"};

  // Compact text from the largest non-zero unit on, at most precision units and never past
  // seconds: 1d5h, 2h7m, 2m30s, 45s. Negative durations read as zero; a precision of 0 or
  // less shows no unit, so the text is empty.
  static std::string ToTimerText(TimeSpan duration, int precision);
};

} // namespace Kiv::Toolbox
