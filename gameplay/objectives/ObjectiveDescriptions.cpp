/*
 * Builds the one-line text of each objective kind from its record's own fields, with no controller
 * needed.
 */
#include "gameplay/objectives/BreakTileObjectiveData.h"
#include "gameplay/objectives/ReachDepthObjectiveData.h"
#include "gameplay/objectives/TileCountObjectiveData.h"
#include "gameplay/objectives/TileResourceObjectiveData.h"
#include "gameplay/objectives/TimeObjectiveData.h"
#include "gameplay/objectives/TimerText.h"
#include "gameplay/objectives/WaveCountObjectiveData.h"

#include <cmath>
#include <fmt/format.h>

namespace Gameplay {

std::string BreakTileObjectiveData::GetDescription() const {
  // Anything below 2 takes the singular, so 0 reads "0 enemy block".
  return fmt::format("Find and Destroy {0} enemy block{1}", quantity, quantity < 2 ? "" : "s");
}

std::string ReachDepthObjectiveData::GetDescription() const { return fmt::format("Reach {0}m deep", depth); }

// The share as a plain number: 0.25 reads "25", 0.125 "12.5". Rounding to a ten-thousandth
// of a percent drops the float's tail (0.15 would read 15.000000596046448).
std::string TileCountObjectiveData::GetDescription() const {
  // For 0.15 the scaled value of about 150000.006 rounds to 150000, and dividing by 1e4 gives 15.
  const double percent = std::round(static_cast<double>(normalizedCount) * 1e6) / 1e4;
  return fmt::format("Break {0}% of the Cave", percent);
}

std::string TileResourceObjectiveData::GetDescription() const {
  // The pattern is a runtime string, so a placeholder without a matching argument throws
  // fmt::format_error here instead of failing the build.
  return fmt::format(fmt::runtime(Description), quantity, resourceName);
}

std::string TimeObjectiveData::GetDescription() const {
  // The record's time is in minutes: 2 is passed on as 120 seconds.
  return fmt::format(fmt::runtime(Description), TimerText(static_cast<double>(time) * 60.0, 2));
}

std::string WaveCountObjectiveData::GetDescription() const { return fmt::format(fmt::runtime(Description), waveCount); }

} // namespace Gameplay
