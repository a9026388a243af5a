/*
 * Moves a body by one physics step; a zero direction or factor still sets a dynamic body's
 * velocity, so it halts instead of coasting.
 */
#include "gameplay/enemies/EnemyMotion.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace Gameplay {

void MoveEnemy(Engine::Rigidbody& body, const glm::vec3& direction, float speed, float factor) {
  const glm::vec3 velocity = direction * (speed * factor);
  if (body.IsKinematic())
    body.MovePosition(body.Position() + velocity * Engine::Time::FixedDeltaTime());
  else
    body.SetVelocity(velocity);
}

} // namespace Gameplay
