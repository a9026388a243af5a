#pragma once
#include "gameplay/combat/IAttacker.h"

#include <string>
#include <string_view>

namespace Gameplay {

struct SpawnAreaType;

// One enemy kind (configuration): its strength, the template it is cloned from and the tuning
// of the behaviours that template combines. A template is named by one kind at most, so its
// behaviours read their tuning from that kind.
struct EnemyData final : IAttacker {
  static constexpr std::string_view AssetKind = "enemy kind";

  std::string name;
  // Health before the run's multiplier.
  float baseHp = 30.0f;
  // Damage per hit before the run's multiplier.
  float baseAttackPower = 5.0f;
  // Name of the template whose root carries an EnemyController; templates register after the
  // configuration loads, so the enemy manager looks it up when it creates the enemy.
  std::string enemyTemplate;
  // Where the kind enters the scene; none leaves it where its template puts it.
  const SpawnAreaType* spawnAreaType = nullptr;
  // Units per second of its movement.
  float speed = 2.0f;
  // Seconds a hit freezes it, for kinds that freeze.
  float hitCooldownDuration = 0.3f;
  // Seconds between two strikes while it stays against what it struck, for kinds that keep
  // striking; 0 strikes once per touch.
  float attackInterval = 0.0f;
  // Seconds of the shooting rhythm, for kinds that shoot: a wait, then the aim, then the shot.
  float delayBeforeMove = 1.0f;
  float delayBeforeAttack = 1.0f;

  const std::string& Name() const { return name; }
  float BaseHp() const { return baseHp; }
  float BaseAttackPower() const override { return baseAttackPower; }
  const std::string& Template() const { return enemyTemplate; }
};

} // namespace Gameplay
