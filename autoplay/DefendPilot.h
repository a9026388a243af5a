#pragma once
#include "engine/core/Object.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>

namespace Engine {
class Camera;
}
namespace Gameplay {
class CampHealthController;
class DefendAreaController;
class EnemyController;
class EnemyManager;
class GameModeManager;
class IGameplayConfig;
class WaveManager;
} // namespace Gameplay
namespace Kiv::Injection {
class Injector;
}

namespace Autoplay {

// Defends the camp as a finger would: while a wave is announced or running it sends the hero
// to the defend zone, and in Protect mode it holds the screen (the turret fires while a finger
// is down) and drags the crosshair, the screen's centre, onto the enemy nearest the camp.
class DefendPilot {
public:
  explicit DefendPilot(std::shared_ptr<Kiv::Injection::Injector> injector);
  ~DefendPilot();
  DefendPilot(const DefendPilot&) = delete;
  DefendPilot& operator=(const DefendPilot&) = delete;

  // Where the hero should be while digging: the defend zone once a wave is announced.
  std::optional<glm::vec3> Errand() const;
  // True in Protect mode: the turret is the pilot's to man.
  bool Manning();
  // Aims and fires in Protect mode; false in any other mode (with the finger lifted).
  bool Update();

private:
  bool FindScene();
  const Gameplay::EnemyController* ChooseTarget();
  void Press(glm::vec2 viewport);
  void Release();

  std::shared_ptr<Kiv::Injection::Injector> _injector;
  Engine::Handle<Gameplay::GameModeManager> _modes;
  Engine::Handle<Gameplay::WaveManager> _waves;
  Engine::Handle<Gameplay::EnemyManager> _enemies;
  Engine::Handle<Gameplay::DefendAreaController> _zone;
  Engine::Handle<Gameplay::CampHealthController> _camp;
  Engine::Handle<Engine::Camera> _camera;
  const Gameplay::IGameplayConfig* _config = nullptr;

  float _shotSpeed = 1.0f;
  const Gameplay::EnemyController* _target = nullptr;
  const Gameplay::EnemyController* _lastTarget = nullptr;
  glm::vec3 _lastTargetPosition{0.0f};
  bool _pointerDown = false;
  glm::vec2 _pointer{0.5f};
};

} // namespace Autoplay
