/*
 * Passes each use to the rack with this object's position; without a rack nothing drops.
 */
#include "gameplay/powerups/BombPowerUpController.h"

#include "engine/core/Transform.h"
#include "gameplay/powerups/BombRack.h"

namespace Gameplay::PowerUps {

void BombPowerUpController::OnUse() {
  if (rack) rack->Drop(GetTransform().Position());
}

} // namespace Gameplay::PowerUps
