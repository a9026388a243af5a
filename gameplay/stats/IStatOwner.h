#pragma once

namespace Gameplay::Stats {

// Marker of anything that stores stat values.
class IStatOwner {
public:
  virtual ~IStatOwner() = default;
};

// One read-write float per stat; the gameplay context binds each owner under these.
// Readers call Value() / SetValue(); owners that implement several interfaces override the
// distinctly named hooks, so each interface keeps its own number.
#define DRILLER_STAT_OWNER(Name)                                                                                       \
  class I##Name##StatOwner : public virtual IStatOwner {                                                               \
  public:                                                                                                              \
    float Value() const { return Get##Name(); }                                                                        \
    void SetValue(float value) { Set##Name(value); }                                                                   \
                                                                                                                       \
  protected:                                                                                                           \
    virtual float Get##Name() const = 0;                                                                               \
    virtual void Set##Name(float value) = 0;                                                                           \
  };

DRILLER_STAT_OWNER(CarrySize)
DRILLER_STAT_OWNER(CarryStrength)
DRILLER_STAT_OWNER(DrillStrength)
DRILLER_STAT_OWNER(CarryStrengthMultiplier)
DRILLER_STAT_OWNER(DrillStrengthMultiplier)
DRILLER_STAT_OWNER(MotionSpeedMultiplier)
DRILLER_STAT_OWNER(AttackPower)
DRILLER_STAT_OWNER(Defense)
DRILLER_STAT_OWNER(MaxHealth)
DRILLER_STAT_OWNER(AttackPowerMultiplier)
DRILLER_STAT_OWNER(AttackSpeedMultiplier)
DRILLER_STAT_OWNER(DefenseMultiplier)
DRILLER_STAT_OWNER(MaxHealthMultiplier)

#undef DRILLER_STAT_OWNER

} // namespace Gameplay::Stats
