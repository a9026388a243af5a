#pragma once
#include "gameplay/powerups/PowerUpController.h"

namespace Gameplay::PowerUps {

// A power-up whose effect is one log line, "Power-up used: <title>": what a power-up does
// until it has an effect of its own.
class LogPowerUpController final : public PowerUpController {
protected:
  void OnUse() override;
};

} // namespace Gameplay::PowerUps
