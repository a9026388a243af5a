#pragma once
#include "engine/core/Component.h"
#include "engine/platform/debug/DebugRegistration.h"
#include "frame/InjectPoints.h"
#include "gameplay/run/InjectConstant.h"

#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}
namespace Gameplay {
class CaveGenerator;
class EnemyManager;
class GameModeManager;
class TileManager;
} // namespace Gameplay
namespace Gameplay::PowerUps {
class IPowerUpConfigData;
class PowerUpManager;
} // namespace Gameplay::PowerUps
namespace Kiv::Currency {
class CurrencyModel;
}

namespace Content {

class CaveOverlay;

// The dig scene's debug-panel options, and the cave overlay they switch; they leave the panel
// with the scene.
class DigDebugOptions final : public Engine::Component {
  KIV_INJECTABLE(DigDebugOptions);

public:
  // Editor-set: the generator whose last cave the overlay shows.
  Gameplay::CaveGenerator* generator = nullptr;

  void Start() override;

private:
  void FlyHeroTo(glm::vec3 place);

  CaveOverlay* _overlay = nullptr;
  Engine::DebugRegistration _registration;
  Gameplay::TileManager* _tiles = nullptr;
  Kiv::Currency::CurrencyModel* _balance = nullptr;
  Gameplay::PowerUps::PowerUpManager* _powerUps = nullptr;
  const Gameplay::PowerUps::IPowerUpConfigData* _powerUpConfig = nullptr;
  Gameplay::EnemyManager* _enemies = nullptr;
  Gameplay::GameModeManager* _gameModeManager = nullptr;
  Engine::Transform* _hero = nullptr;
};
KIV_INJECT_POINTS(DigDebugOptions, void, KIV_INJECT(_tiles),
                  KIV_INJECT(_balance, Gameplay::InjectConstant::ResourceCurrency), KIV_INJECT(_powerUps),
                  KIV_INJECT(_powerUpConfig), KIV_INJECT(_enemies), KIV_INJECT(_gameModeManager),
                  KIV_INJECT(_hero, Gameplay::InjectConstant::CameraTarget));

} // namespace Content
