/*
 * Pushes the body down the world's y axis through MoveEnemy each physics step, and throws there if
 * no body is set.
 */
#include "gameplay/enemies/FallBehavior.h"

#include "engine/physics/Rigidbody.h"
#include "gameplay/enemies/EnemyMotion.h"
#include "gameplay/enemies/TimescaleBehavior.h"

#include <stdexcept>

namespace Gameplay {

void FallBehavior::FixedUpdate() {
  if (!rigidBody) throw std::logic_error("FallBehavior needs a rigid body");
  MoveEnemy(*rigidBody, {0.0f, -1.0f, 0.0f}, speed, TimescaleBehavior::ScaleOf(timescaleBehavior));
}

} // namespace Gameplay
