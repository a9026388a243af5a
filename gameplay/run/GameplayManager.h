#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeKey.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "gameplay/cave/IntVec2.h"
#include "gameplay/cave/MapData.h"
#include "gameplay/run/InjectConstant.h"
#include "lib/ui/UISettingsData.h"

#include <vector>

namespace Engine {
class Camera;
class Transform;
class VirtualCamera;
} // namespace Engine
namespace Kiv::UiFramework {
class UIFrame;
}

namespace Gameplay {

class CampHealthController;
class GameModeManager;
class IGameplayConfig;
class IMapGenerator;
class ObjectiveManager;
class WaveManager;
struct GameInfo;
namespace Stats {
class CampStat;
class HeroStat;
class IBaseStat;
class StatManager;
} // namespace Stats
namespace Upgrades {
class IUpgradeProvider;
class UpgradeManager;
} // namespace Upgrades
namespace Utils {
class CameraBlendCompleteNotifier;
}

// Drives one run from the moment the gameplay scene's injections are complete: registers the
// stats, upgrades and talent modifiers, sets up the scene's screens and the pauses, generates
// the cave and plays the intro, a blend from the intro shot to the dig camera; then play
// begins. Pausing screens stop game time while any of them is open.
class GameplayManager final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(GameplayManager);

public:
  // Editor-set: the scene's screens.
  Kiv::UiFramework::UISettingsData uiSettingsData;
  // The cave's size when the run names none.
  Data::MapData defaultMapData;
  // Screens that stop game time while open.
  std::vector<Engine::TypeKey> pausingScreens;
  // The HUD screens opened when play begins.
  std::vector<Engine::TypeKey> playScreens;

  // The tutorial's first deposit: one cell below the start.
  static constexpr IntVec2 TutorialDeposit{0, -1};

  void OnReady() override;
  // Escape or the back gesture: closes the help or the pause menu, or opens the pause menu
  // while nothing else holds play.
  void Update() override;
  // However the scene is left, game time runs again.
  void OnDestroy() override;

private:
  void RegisterStats();
  void RegisterUpgrades();
  void ApplyModifiers();
  void HookEndConditions();
  void HookPauses();
  void GenerateCave();
  void PlayIntro();
  void PlayGame();
  void Back();
  bool Pauses(Engine::TypeKey screen) const;

  Engine::VirtualCamera* _introCamera = nullptr;
  Engine::VirtualCamera* _mainCamera = nullptr;
  Engine::Transform* _cameraTarget = nullptr;
  const Upgrades::IUpgradeProvider* _campUpgradeProvider = nullptr;
  const Stats::IBaseStat* _campBaseStat = nullptr;
  const Upgrades::IUpgradeProvider* _heroUpgradeProvider = nullptr;
  const Stats::IBaseStat* _heroBaseStat = nullptr;
  Utils::CameraBlendCompleteNotifier* _cameraBlendCompleteNotifier = nullptr;
  Kiv::UiFramework::UIFrame* _uiFrame = nullptr;
  Engine::Camera* _camera = nullptr;
  GameModeManager* _gameModeManager = nullptr;
  CampHealthController* _campHealthController = nullptr;
  IMapGenerator* _mapGenerator = nullptr;
  Stats::HeroStat* _heroStat = nullptr;
  Stats::CampStat* _campStat = nullptr;
  Upgrades::UpgradeManager* _upgradeManager = nullptr;
  Stats::StatManager* _statManager = nullptr;
  ObjectiveManager* _objectiveManager = nullptr;
  GameInfo* _gameInfo = nullptr;
  const IGameplayConfig* _gameplayConfig = nullptr;
  WaveManager* _waveManager = nullptr;

  Engine::EventToken _introToken = 0;
  Engine::EventToken _campDeadToken = 0;
  // Pausing screens open now: play runs again only when the last one closes.
  int _openPauses = 0;
  bool _playing = false;
};

KIV_INJECT_POINTS(
    GameplayManager, void, KIV_INJECT(_introCamera, InjectConstant::IntroCamera),
    KIV_INJECT(_mainCamera, InjectConstant::MainCamera), KIV_INJECT(_cameraTarget, InjectConstant::CameraTarget),
    KIV_INJECT(_campUpgradeProvider, InjectConstant::Camp), KIV_INJECT(_campBaseStat, InjectConstant::Camp),
    KIV_INJECT(_heroUpgradeProvider, InjectConstant::Hero), KIV_INJECT(_heroBaseStat, InjectConstant::Hero),
    KIV_INJECT(_cameraBlendCompleteNotifier, InjectConstant::MainCamera), KIV_INJECT(_uiFrame), KIV_INJECT(_camera),
    KIV_INJECT(_gameModeManager), KIV_INJECT(_campHealthController), KIV_INJECT(_mapGenerator), KIV_INJECT(_heroStat),
    KIV_INJECT(_campStat), KIV_INJECT(_upgradeManager), KIV_INJECT(_statManager), KIV_INJECT(_objectiveManager),
    KIV_INJECT(_gameInfo), KIV_INJECT(_gameplayConfig), KIV_INJECT(_waveManager));

} // namespace Gameplay
