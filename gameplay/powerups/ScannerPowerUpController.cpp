/*
 * Answers a use of the power-up with its sound, its effect and then the sweep, skipping whichever
 * of the three has a null pointer.
 */
#include "gameplay/powerups/ScannerPowerUpController.h"

#include "engine/core/Transform.h"
#include "gameplay/powerups/ScannerController.h"
#include "lib/audio/AudioData.h"
#include "lib/feedback/VfxController.h"

namespace Gameplay::PowerUps {

void ScannerPowerUpController::OnUse() {
  if (useSfx) useSfx->Play();
  if (scanVfx) Kiv::VuvivOre::VfxController::Play(*scanVfx, GetTransform().Position());
  if (scannerController) scannerController->Sweep(maxDistance, scanDuration);
}

} // namespace Gameplay::PowerUps
