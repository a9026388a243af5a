/*
 * Logs the title of the power-up used, or the object's name when it has no data.
 */
#include "gameplay/powerups/LogPowerUpController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gameplay/powerups/PowerUpData.h"

namespace Gameplay::PowerUps {

void LogPowerUpController::OnUse() {
  Engine::Log::Info("Power-up used: {0}", Data() ? Data()->Title() : GetGameObject().Name());
}

} // namespace Gameplay::PowerUps
