/*
 * Lists the stat assets and looks them up by name. Both functions hand out the instances that Get
 * makes, so a stat found by name is the same registry key as one fetched by type.
 */
#include "gameplay/stats/Stats.h"

#include <array>

namespace Gameplay::Stats {

std::span<const Stat* const> StatAssets::All() {
  // Built on the first call. The size must match the list: a larger one would leave null entries,
  // which Find dereferences.
  static const std::array<const Stat*, 13> all = {&Get<CarrySizeStat>(),
                                                  &Get<CarryStrengthStat>(),
                                                  &Get<DrillStrengthStat>(),
                                                  &Get<CarryStrengthMultiplierStat>(),
                                                  &Get<DrillStrengthMultiplierStat>(),
                                                  &Get<MotionSpeedMultiplierStat>(),
                                                  &Get<AttackPowerStat>(),
                                                  &Get<DefenseStat>(),
                                                  &Get<MaxHealthStat>(),
                                                  &Get<AttackPowerMultiplierStat>(),
                                                  &Get<AttackSpeedMultiplierStat>(),
                                                  &Get<DefenseMultiplierStat>(),
                                                  &Get<MaxHealthMultiplierStat>()};
  return all;
}

// Exact, case-sensitive match: "DrillStrength" is found, "DrillStrengthStat" gives null.
const Stat* StatAssets::Find(std::string_view name) {
  for (const Stat* s : All())
    if (s->Name() == name) return s;
  return nullptr;
}

} // namespace Gameplay::Stats
