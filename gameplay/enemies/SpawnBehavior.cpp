/*
 * Sets the position before activating the object, so whatever runs on activation already finds the
 * enemy at its spawn point.
 */
#include "gameplay/enemies/SpawnBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "lib/feedback/VfxController.h"

namespace Gameplay {

void SpawnBehavior::Spawn(const glm::vec3& position) {
  GetTransform().SetPosition(position);
  if (spawnVfx) Kiv::VuvivOre::VfxController::Play(*spawnVfx, position);
  GetGameObject().SetActive(true);
}

} // namespace Gameplay
