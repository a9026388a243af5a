#pragma once

namespace Gameplay {

class IAttacker;

// What an enemy starts a placement with.
struct EnemyInfo {
  float Hp = 0.0f;
  const IAttacker* Attacker = nullptr;
  float AttackMultiplier = 1.0f;
};

} // namespace Gameplay
