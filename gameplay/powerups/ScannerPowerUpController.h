#pragma once
#include "gameplay/powerups/PowerUpController.h"

namespace Engine {
class Template;
}
namespace Kiv::Audio {
class AudioData;
}

namespace Gameplay::PowerUps {

class ScannerController;

// The scanner: each use sends out a scan volume from the hero that marks hidden deposits.
class ScannerPowerUpController final : public PowerUpController {
public:
  // Editor-set.
  ScannerController* scannerController = nullptr; // a child, so it outlives this component
  float maxDistance = 12.0f;                      // final radius, cells
  float scanDuration = 1.5f;                      // seconds the volume takes to grow
  Kiv::Audio::AudioData* useSfx = nullptr;        // optional
  const Engine::Template* scanVfx = nullptr;      // optional, at the start of a scan

protected:
  void OnUse() override;
};

} // namespace Gameplay::PowerUps
