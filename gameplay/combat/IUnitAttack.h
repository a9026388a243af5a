#pragma once
#include "gameplay/combat/CollisionMode.h"

namespace Engine {
class Transform;
}

namespace Gameplay {

// A unit that deals damage by touching; the collision manager reads it on the unit's root.
class IUnitAttack {
public:
  virtual ~IUnitAttack() = default;

  virtual bool CanAttack() const = 0;
  virtual void SetCanAttack(bool canAttack) = 0;
  // Damage per hit, read when the hit is applied.
  virtual float AttackPower() const = 0;
  // Told once per hit, with the victim's root, whether or not the victim has health.
  virtual void NotifyOpponentHit(Engine::Transform& unit) = 0;
  virtual Gameplay::CollisionMode CollisionMode() const = 0;
};

} // namespace Gameplay
