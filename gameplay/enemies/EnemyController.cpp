/*
 * Keeps an enemy's health and reports its changes: damage is clamped at zero health and, when none
 * is left, the death events follow the damage events in a fixed order.
 */
#include "gameplay/enemies/EnemyController.h"

#include "gameplay/combat/IAttacker.h"

#include <algorithm>

namespace Gameplay {

void EnemyController::Initialize(const EnemyInfo& info) {
  _hp = _maxHp = info.Hp;
  _attacker = info.Attacker;
  _attackMultiplier = info.AttackMultiplier;
  _onHpInitialized.Raise();
}

void EnemyController::ApplyDamage(const DamageInfo& damage) {
  _hp = std::clamp(_hp - damage.DamagePoints, 0.0f, _maxHp);
  _onHpChanged.Raise();
  _onDamaged.Raise();
  if (_hp > 0.0f) return;
  _onBeforeDead.Raise();
  onDeadEvent.Raise();
  _onDead.Raise();
}

void EnemyController::ChangeHp(float delta) {
  _hp = std::clamp(_hp + delta, 0.0f, _maxHp);
  _onHpChanged.Raise();
}

// Zero until Initialize names an attacker; then a base of 5 with a multiplier of 1.5 gives 7.5.
float EnemyController::AttackPower() const {
  return _attacker ? _attacker->BaseAttackPower() * _attackMultiplier : 0.0f;
}

} // namespace Gameplay
