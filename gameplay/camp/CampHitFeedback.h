#pragma once
#include "engine/core/Component.h"

namespace Kiv::Audio {
class AudioData;
}
namespace Kiv::VuvivOre {
class CameraShakeData;
}

namespace Gameplay {

class CampHealthController;

// Every hit on the camp is heard and felt: a sound and a shake of the camera in use.
class CampHitFeedback final : public Engine::Component {
public:
  // Editor-set.
  CampHealthController* camp = nullptr;
  Kiv::Audio::AudioData* hitSound = nullptr;                // optional
  const Kiv::VuvivOre::CameraShakeData* hitShake = nullptr; // optional

  void Awake() override;
};

} // namespace Gameplay
