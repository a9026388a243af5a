#pragma once
#include "engine/core/Component.h"
#include "gameplay/hero/JetpackSettings.h"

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
  JetpackSettings settings;

  void Start() override;
  void LateUpdate() override;
};

} // namespace Gameplay
