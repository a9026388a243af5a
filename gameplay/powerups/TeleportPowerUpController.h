#pragma once
#include "frame/InjectPoints.h"
#include "gameplay/powerups/PowerUpController.h"
#include "gameplay/run/InjectConstant.h"

namespace Engine {
class Transform;
}
namespace Kiv::Audio {
class AudioData;
}

namespace Gameplay {
class HeroController;
}

namespace Gameplay::PowerUps {

class TeleportJump;

// The teleport: each use takes the hero, with its load, back to the start area.
class TeleportPowerUpController final : public PowerUpController {
  KIV_INJECTABLE(TeleportPowerUpController);

public:
  // Editor-set.
  TeleportJump* jump = nullptr;            // on the same object, so it outlives this component
  Kiv::Audio::AudioData* useSfx = nullptr; // optional

protected:
  void OnUse() override;

private:
  HeroController* _heroController = nullptr;
  Engine::Transform* _startArea = nullptr;
};

KIV_INJECT_POINTS(TeleportPowerUpController, void, KIV_INJECT(_heroController),
                  KIV_INJECT(_startArea, InjectConstant::StartArea));

} // namespace Gameplay::PowerUps
