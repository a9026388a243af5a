#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"

#include <string_view>

namespace Engine {
class Animator;
}

namespace Gameplay {

class GameModeManager;
class IWaveConfigData;
class WaveManager;

// The camp's defend zone, a trigger volume: whoever stays in it during a wave takes the turret
// (Protect mode), and during the warning starts the wave early when the tuning allows it. Which
// colliders reach it is up to its physics layer.
class DefendAreaController final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(DefendAreaController);

public:
  // The clips of pulseAnimation: "Pulse" loops from a wave's start, "Idle" brings the zone to rest at its end.
  static constexpr std::string_view PulseClip = "Pulse";
  static constexpr std::string_view IdleClip = "Idle";

  // Editor-set, optional.
  Engine::Animator* pulseAnimation = nullptr;

  void OnReady() override;
  void OnDestroy() override;
  void OnTriggerStay(Engine::Collider& other) override;

private:
  void Play(std::string_view clip);

  GameModeManager* _gameModeManager = nullptr;
  WaveManager* _waveManager = nullptr;
  const IWaveConfigData* _waveConfigData = nullptr;
  // Unsubscribed through a handle: the wave manager may go first when the scene ends.
  Engine::Handle<WaveManager> _subscribed;
  Engine::EventToken _waveStarted = 0;
  Engine::EventToken _waveEnded = 0;
};

KIV_INJECT_POINTS(DefendAreaController, void, KIV_INJECT(_gameModeManager), KIV_INJECT(_waveManager),
                  KIV_INJECT(_waveConfigData));

} // namespace Gameplay
