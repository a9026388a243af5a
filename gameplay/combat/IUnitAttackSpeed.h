#pragma once

namespace Gameplay {

// Scales a weapon's fire rate.
class IUnitAttackSpeed {
public:
  virtual ~IUnitAttackSpeed() = default;

  virtual float AttackSpeedMultiplier() const = 0;
};

} // namespace Gameplay
