/*
 * Sets the heading once on enabling, then moves along the transform's forward axis each physics
 * step.
 */
#include "gameplay/enemies/WalkForwardBehavior.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/enemies/EnemyMotion.h"
#include "gameplay/enemies/TimescaleBehavior.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

namespace Gameplay {

void WalkForwardBehavior::OnEnable() {
  if (!rigidBody) throw std::logic_error("WalkForwardBehavior needs a rigid body");
  // A half turn about y, set outright, so the rotation left from an earlier use is discarded.
  GetTransform().SetRotation(glm::quat(glm::vec3(0.0f, glm::pi<float>(), 0.0f)));
}

void WalkForwardBehavior::FixedUpdate() {
  MoveEnemy(*rigidBody, GetTransform().Forward(), speed, TimescaleBehavior::ScaleOf(timescaleBehavior));
}

} // namespace Gameplay
