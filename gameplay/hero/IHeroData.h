#pragma once

namespace Gameplay {

// The hero's flight tuning.
class IHeroData {
public:
  virtual ~IHeroData() = default;
  // Jetpack force at full strength.
  virtual float BaseMovementForce() const = 0;
  // The hero body's mass.
  virtual float BaseMass() const = 0;
};

} // namespace Gameplay
