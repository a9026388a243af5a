#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "lib/ui/UIScreen.h"

#include <array>
#include <vector>

namespace Engine {
class Camera;
class GameObject;
} // namespace Engine
namespace Kiv::UI {
class WorldTargetPin;
}

namespace Gameplay {
class EnemyController;
class EnemyManager;
} // namespace Gameplay

namespace Gameplay::UI {

// A mark where each hit lands on an enemy, so the turret's gunner sees the shots tell: it
// pops up over the enemy's health spot and stays where it was struck for duration seconds.
// The marks are made with the screen and taken in turn, the oldest first.
class HitMarkerScreen final : public Kiv::UiFramework::UIScreen<>, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(HitMarkerScreen);

public:
  static constexpr size_t MarkerCount = 8;

  // Editor-set: each mark is a pin whose object the screen shows and hides.
  std::array<Engine::Handle<Kiv::UI::WorldTargetPin>, MarkerCount> markers;
  float duration = 0.4f; // seconds of game time

  void OnReady() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Marks a hit at the enemy's health spot now.
  void Mark(const EnemyController& enemy);

private:
  struct Watched {
    Engine::Handle<EnemyController> Enemy;
    Engine::EventToken Token;
  };
  void Watch(EnemyController& enemy);
  void Forget(EnemyController& enemy);

  EnemyManager* _enemyManager = nullptr;
  Engine::Camera* _camera = nullptr;
  Engine::Handle<EnemyManager> _enemies;
  Engine::EventToken _createdToken = 0;
  Engine::EventToken _destroyedToken = 0;
  std::vector<Watched> _watched;
  // Where each mark stands, and when it goes.
  std::array<Engine::GameObject*, MarkerCount> _targets{};
  std::array<double, MarkerCount> _hideAt{};
  size_t _next = 0;
};

KIV_INJECT_POINTS(HitMarkerScreen, void, KIV_INJECT(_enemyManager), KIV_INJECT(_camera));

} // namespace Gameplay::UI
