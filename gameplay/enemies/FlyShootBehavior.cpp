/*
 * Runs a two-phase countdown in Update and fires when the second phase ends. _time holds what is
 * left of the current delay, and a phase is over once it has dropped below zero. OnEnable restarts
 * the cycle, so a reused enemy begins with the move delay again.
 */
#include "gameplay/enemies/FlyShootBehavior.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/combat/ProjectileManager.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/TimescaleBehavior.h"

#include <glm/geometric.hpp>
#include <stdexcept>

namespace Gameplay {

namespace {
// Closer than this there is no direction to shoot in.
constexpr float PointBlank = 1e-5f;
} // namespace

void FlyShootBehavior::OnEnable() {
  if (!enemyController || !projectile) throw std::logic_error("FlyShootBehavior needs its enemy and a projectile");
  _phase = Phase::Move;
  _time = delayBeforeMove;
}

void FlyShootBehavior::Update() {
  const float step = Engine::Time::DeltaTime() * TimescaleBehavior::ScaleOf(timescaleBehavior);
  if (_time < 0.0f && _phase == Phase::Move) {
    _phase = Phase::Attack;
    _time = delayBeforeAttack;
  }
  // A negative attack delay set just above is still below zero here, so the shot follows in the
  // same frame.
  if (_time < 0.0f) {
    Fire();
    _phase = Phase::Move;
    _time = delayBeforeMove;
    // A negative move delay is skipped at once and the attack delay starts in this frame.
    if (_time < 0.0f) {
      _phase = Phase::Attack;
      _time = delayBeforeAttack;
    }
  }
  if (_time >= 0.0f) _time -= step;
}

void FlyShootBehavior::Fire() {
  // Not yet injected: nothing to shoot at or with.
  if (!_target || !_projectileManager) return;
  const glm::vec3 origin = GetTransform().Position();
  const glm::vec3 to = _target->GetTransform().Position() - origin;
  const float distance = glm::length(to);
  ProjectileInfo info;
  info.Template = projectile;
  info.Origin = origin;
  // The zero vector avoids dividing by a length near zero.
  info.Direction = distance < PointBlank ? glm::vec3(0.0f) : to / distance;
  info.AttackPower = enemyController->AttackPower();
  info.TeamData = TeamData::Enemy;
  info.Owner = &enemyController->GetTransform();
  _projectileManager->Create(info);
}

} // namespace Gameplay
