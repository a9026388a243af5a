/*
 * Plays the optional sound, then hands the jump the hero and the start area's position as read at
 * the moment of use.
 */
#include "gameplay/powerups/TeleportPowerUpController.h"

#include "engine/core/Transform.h"
#include "gameplay/powerups/TeleportJump.h"
#include "lib/audio/AudioData.h"

namespace Gameplay::PowerUps {

void TeleportPowerUpController::OnUse() {
  if (useSfx) useSfx->Play();
  if (jump && _heroController && _startArea) jump->Jump(*_heroController, _startArea->Position());
}

} // namespace Gameplay::PowerUps
