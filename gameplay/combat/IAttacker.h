#pragma once

namespace Gameplay {

// A unit kind's attack before the unit's own multiplier.
class IAttacker {
public:
  virtual ~IAttacker() = default;

  virtual float BaseAttackPower() const = 0;
};

} // namespace Gameplay
