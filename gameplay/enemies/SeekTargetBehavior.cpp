#include "gameplay/enemies/SeekTargetBehavior.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/enemies/EnemyMotion.h"
#include "gameplay/enemies/EnemyTarget.h"
#include "gameplay/enemies/TimescaleBehavior.h"

#include <glm/geometric.hpp>
#include <stdexcept>

namespace Gameplay {

namespace {
// Closer than this the enemy is on its target and has no direction to go.
constexpr float Arrived = 1e-5f;
} // namespace

void SeekTargetBehavior::FixedUpdate() {
  if (!rigidBody) throw std::logic_error("SeekTargetBehavior needs a rigid body");
  glm::vec3 direction{0.0f};
  if (_enemyTarget) {
    const glm::vec3 to = _enemyTarget->GetTransform().Position() - rigidBody->Position();
    const float distance = glm::length(to);
    if (distance >= Arrived) direction = to / distance;
  }
  MoveEnemy(*rigidBody, direction, speed, TimescaleBehavior::ScaleOf(timescaleBehavior));
}

} // namespace Gameplay
