#pragma once
#include "gameplay/combat/TeamData.h"

namespace Engine {
class Transform;
}

namespace Gameplay {

class IUnitAttack;
class IUnitAttackSpeed;

// What a weapon fires for: its owner, team and the sources of attack power and fire rate.
struct WeaponInfo {
  Engine::Transform* Owner = nullptr;
  TeamData Team = TeamData::Player;
  // Read at each volley: the damage of every projectile it launches.
  IUnitAttack* UnitAttack = nullptr;
  // Read at each volley: scales the fire rate.
  IUnitAttackSpeed* UnitAttackSpeed = nullptr;
  // When set, every projectile flies toward it instead of along its muzzle.
  Engine::Transform* ForcedTarget = nullptr;
};

} // namespace Gameplay
