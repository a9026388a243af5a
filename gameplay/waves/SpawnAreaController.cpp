/*
 * Draws random points inside the collider's bounds and throws, naming the object, when no collider
 * is set.
 */
#include "gameplay/waves/SpawnAreaController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"

#include <stdexcept>

namespace Gameplay {

glm::vec3 SpawnAreaController::GetRandomPosition() const {
  if (!areaCollider) throw std::logic_error("Spawn area '" + GetGameObject().Name() + "' has no collider");
  const Engine::Bounds box = areaCollider->GetBounds();
  Engine::RandomStream& random = Engine::Random::Gameplay();
  // Separate statements fix the order of the draws; swapping them would give other points for the
  // same stream state.
  const float x = random.Range(box.Min.x, box.Max.x);
  const float y = random.Range(box.Min.y, box.Max.y);
  const float z = random.Range(box.Min.z, box.Max.z);
  return {x, y, z};
}

} // namespace Gameplay
