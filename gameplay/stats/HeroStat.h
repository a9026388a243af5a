/*
 * Keeps six floats for the hero, each behind its own stat-owner interface. Code that needs one
 * number holds just that interface, as DrillController does for drill strength, and sees each
 * change at its next Value() call. The same floats are open to StatManager through the Stat
 * registered for them.
 */
#pragma once
#include "gameplay/stats/IStatOwner.h"

namespace Gameplay::Stats {

// The hero's stat values for one run.
class HeroStat final : public ICarrySizeStatOwner,
                       public ICarryStrengthStatOwner,
                       public IDrillStrengthStatOwner,
                       public ICarryStrengthMultiplierStatOwner,
                       public IDrillStrengthMultiplierStatOwner,
                       public IMotionSpeedMultiplierStatOwner {
public:
  // All six parameters are floats, so swapped arguments compile silently; keep callers in this
  // order. With no arguments, carry size starts at 3 and the rest at 1.
  HeroStat(float carrySize = 3, float carryStrength = 1, float drillStrength = 1, float carryStrengthMultiplier = 1,
           float drillStrengthMultiplier = 1, float motionSpeedMultiplier = 1)
      : _carrySize(carrySize), _carryStrength(carryStrength), _drillStrength(drillStrength),
        _carryStrengthMultiplier(carryStrengthMultiplier), _drillStrengthMultiplier(drillStrengthMultiplier),
        _motionSpeedMultiplier(motionSpeedMultiplier) {}

protected:
  float GetCarrySize() const override { return _carrySize; }
  void SetCarrySize(float v) override { _carrySize = v; }
  float GetCarryStrength() const override { return _carryStrength; }
  void SetCarryStrength(float v) override { _carryStrength = v; }
  float GetDrillStrength() const override { return _drillStrength; }
  void SetDrillStrength(float v) override { _drillStrength = v; }
  float GetCarryStrengthMultiplier() const override { return _carryStrengthMultiplier; }
  void SetCarryStrengthMultiplier(float v) override { _carryStrengthMultiplier = v; }
  float GetDrillStrengthMultiplier() const override { return _drillStrengthMultiplier; }
  void SetDrillStrengthMultiplier(float v) override { _drillStrengthMultiplier = v; }
  float GetMotionSpeedMultiplier() const override { return _motionSpeedMultiplier; }
  void SetMotionSpeedMultiplier(float v) override { _motionSpeedMultiplier = v; }

private:
  // These have no initialisers of their own: a field added here must also be set in the
  // constructor, or it starts indeterminate.
  float _carrySize, _carryStrength, _drillStrength, _carryStrengthMultiplier, _drillStrengthMultiplier,
      _motionSpeedMultiplier;
};

} // namespace Gameplay::Stats
