#pragma once
#include "engine/core/Component.h"

namespace Engine {
class AudioSource;
}

namespace Gameplay {

class HeroController;
class IGameModeSource;

// The jetpack's hum: pitch and volume rise with the hero's speed; silent (paused) while the
// game is paused or in Protect mode.
class JetpackSfxController final : public Engine::Component {
public:
  // Editor-set. Without a mode source the run counts as Dig mode.
  const IGameModeSource* gameModeSource = nullptr;
  HeroController* heroController = nullptr;
  Engine::AudioSource* source = nullptr; // looping
  float maxMovePitch = 1.6f;
  float pitchChangeSpeed = 4.0f;
  float maxVelocity = 6.0f;
  float maxVolume = 0.8f;

  void Start() override;
  void LateUpdate() override;

private:
  float _idlePitch = 1.0f;
  float _idleVolume = 1.0f;
};

} // namespace Gameplay
