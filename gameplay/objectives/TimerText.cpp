/*
 * Picks the largest unit the floored duration fills, then writes figures from there down to the
 * precision's limit.
 */
#include "gameplay/objectives/TimerText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace Gameplay {

std::string TimerText(double seconds, int precision) {
  struct Unit {
    int64_t Seconds;
    int64_t Modulo; // 0: days, shown whole
    char Letter;
  };
  static constexpr std::array<Unit, 4> Units{{{86400, 0, 'd'}, {3600, 24, 'h'}, {60, 60, 'm'}, {1, 60, 's'}}};
  const auto total = static_cast<int64_t>(std::floor(std::max(seconds, 0.0)));
  // Below one second no unit fits, so this default stands and the text is "0s".
  size_t first = Units.size() - 1;
  for (size_t i = 0; i < Units.size(); ++i)
    if (total >= Units[i].Seconds) {
      first = i;
      break;
    }
  std::string text;
  const size_t last = std::min(Units.size(), first + static_cast<size_t>(std::max(precision, 1)));
  for (size_t i = first; i < last; ++i) {
    const int64_t value = total / Units[i].Seconds;
    // The modulo drops what larger units already show: 93600 s is 26 hours, so precision 2 gives
    // "1d2h".
    text += fmt::format("{}{}", Units[i].Modulo ? value % Units[i].Modulo : value, Units[i].Letter);
  }
  return text;
}

} // namespace Gameplay
