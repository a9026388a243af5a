#pragma once
#include "engine/core/Component.h"
#include "frame/InjectPoints.h"

namespace Engine {
class Animator;
}
namespace Kiv::Audio {
class AudioData;
}
namespace Gameplay {
class WaveManager;
}

namespace Content {

// What the player hears and sees of the wave cycle beyond the wave manager's own music and
// alert: when a warning begins, the warning call sounds once and the defend zone starts to
// pulse, showing where to meet the wave; while a wave runs, the calm digging music makes room
// for the wave's.
class WaveCues final : public Engine::Component {
  KIV_INJECTABLE(WaveCues);

public:
  // Editor-set, each optional.
  Kiv::Audio::AudioData* warningSfx = nullptr;
  Engine::Animator* zonePulse = nullptr;
  Kiv::Audio::AudioData* calmMusic = nullptr;

  void Update() override;

private:
  Gameplay::WaveManager* _waveManager = nullptr;
  bool _warning = false;
  bool _wave = false;
};

KIV_INJECT_POINTS(WaveCues, void, KIV_INJECT(_waveManager));

} // namespace Content
