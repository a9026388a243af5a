#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/InjectPoints.h"
#include "lib/ui/UIScreen.h"

#include <array>

namespace Engine {
class Camera;
class GameObject;
class Transform;
} // namespace Engine
namespace Kiv::Audio {
class AudioData;
}
namespace Kiv::UI {
class WorldTargetPin;
}

namespace Gameplay {
class DefendAreaController;
class GameModeManager;
class HeroController;
class IWaveConfigData;
class WaveManager;
} // namespace Gameplay

namespace Gameplay::UI {

// Sends the hero to the defend zone when a wave comes: a sign over the zone, and a sign
// circling the hero on the zone's side with a trail of dots pointing there from the hero, and
// a banner. All show, with a call, when a wave starts while digging, and go once the turret is manned or the
// wave ends; while a wave may be started early, the zone's sign shows during the warning.
class WaveWarningScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(WaveWarningScreen);

public:
  static constexpr size_t TrailDots = 3;

  // Editor-set: each sign and dot is a pin whose object the screen shows and hides.
  Engine::Handle<Kiv::UI::WorldTargetPin> defendWarningSign;
  Engine::Handle<Kiv::UI::WorldTargetPin> orbitingWarningSign;
  std::array<Engine::Handle<Kiv::UI::WorldTargetPin>, TrailDots> trail;
  Engine::Handle<Engine::GameObject> banner;   // optional, shown with the circling sign
  Kiv::Audio::AudioData* warningSfx = nullptr; // optional
  float distance = 2.5f;                       // world units from the hero to the circling sign

  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void OnWaveStarted();
  void ShowDefendSign(bool shown);
  void ShowOrbitingSign(bool shown);
  void PlaceTargets();

  WaveManager* _waveManager = nullptr;
  DefendAreaController* _defendAreaController = nullptr;
  Engine::Camera* _camera = nullptr;
  GameModeManager* _gameModeManager = nullptr;
  HeroController* _heroController = nullptr;
  const IWaveConfigData* _waveConfigData = nullptr;

  Engine::Handle<WaveManager> _waves;
  Engine::EventToken _startedToken = 0;
  Engine::EventToken _endedToken = 0;
  // "WarningTarget" and one target per dot, made when the screen starts.
  Engine::GameObject* _target = nullptr;
  std::array<Engine::GameObject*, TrailDots> _trailTargets{};
  Engine::Transform* _heroTransform = nullptr;
};

KIV_INJECT_POINTS(WaveWarningScreen, void, KIV_INJECT(_waveManager), KIV_INJECT(_defendAreaController),
                  KIV_INJECT(_camera), KIV_INJECT(_gameModeManager), KIV_INJECT(_heroController),
                  KIV_INJECT(_waveConfigData));

} // namespace Gameplay::UI
