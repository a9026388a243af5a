#pragma once
#include "gameplay/stats/Stat.h"

#include <span>
#include <string_view>

namespace Gameplay::Stats {

#define DRILLER_STAT(Name)                                                                                             \
  class Name##Stat final : public TypedStat<I##Name##StatOwner> {                                                      \
  public:                                                                                                              \
    Name##Stat() : TypedStat(#Name) {}                                                                                 \
  };

DRILLER_STAT(CarrySize)
DRILLER_STAT(CarryStrength)
DRILLER_STAT(DrillStrength)
DRILLER_STAT(CarryStrengthMultiplier)
DRILLER_STAT(DrillStrengthMultiplier)
DRILLER_STAT(MotionSpeedMultiplier)
DRILLER_STAT(AttackPower)
DRILLER_STAT(Defense)
DRILLER_STAT(MaxHealth)
DRILLER_STAT(AttackPowerMultiplier)
DRILLER_STAT(AttackSpeedMultiplier)
DRILLER_STAT(DefenseMultiplier)
DRILLER_STAT(MaxHealthMultiplier)

#undef DRILLER_STAT

// The game's stat assets, one instance each, found by value name ("DrillStrength") so that
// configuration files can refer to them.
class StatAssets {
public:
  template <typename T> static const T& Get() {
    static const T asset;
    return asset;
  }
  // None for an unknown name.
  static const Stat* Find(std::string_view name);
  static std::span<const Stat* const> All();
};

} // namespace Gameplay::Stats
