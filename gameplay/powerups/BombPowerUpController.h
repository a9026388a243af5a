#pragma once
#include "gameplay/powerups/PowerUpController.h"

namespace Gameplay::PowerUps {

class BombRack;

// The bomb: each use drops a bomb where the hero is, from the rack beside it.
class BombPowerUpController final : public PowerUpController {
public:
  // Editor-set: on the same object, so it outlives this component.
  BombRack* rack = nullptr;

protected:
  void OnUse() override;
};

} // namespace Gameplay::PowerUps
