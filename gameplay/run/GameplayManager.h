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

#include <string>
#include <vector>

namespace Engine {
class Camera;
class Transform;
class VirtualCamera;
} // namespace Engine
namespace Kiv::Currency {
class CurrencyModel;
}
namespace Kiv::UiFramework {
class UIFrame;
}

namespace Gameplay {

class CampHealthController;
class GameModeManager;
class IGameplayConfig;
class IMapGenerator;
class ObjectiveManager;
enum class GameResult;
class WaveManager;
struct GameInfo;
namespace Data {
class CurrencyConfigData;
}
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
// begins. Pausing screens stop game time while any of them is open. The run ends once, on the
// camp's fall, the objective's completion or a quit from the pause menu; its end screen's
// Continue pays the rewards and goes home.
class GameplayManager final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(GameplayManager);

public:
  // Editor-set: the scene's screens.
  Kiv::UiFramework::UISettingsData uiSettingsData;
  // Every currency a reward may name.
  const Data::CurrencyConfigData* currencyConfigData = nullptr;
  // Where the run's choices come from, for messages.
  std::string chapterFile = "chapters.json";
  // The cave's size when the run names none.
  Data::MapData defaultMapData;
  // Screens that stop game time while open.
  std::vector<Engine::TypeKey> pausingScreens;
  // The HUD screens opened when play begins.
  std::vector<Engine::TypeKey> playScreens;

  // The tutorial's first deposit: one cell below the start.
  static constexpr IntVec2 TutorialDeposit{0, -1};
  static constexpr const char* HomeSceneName = "HomeScene";

  void OnReady() override;
  // Escape or the back gesture: closes the help or the pause menu, or opens the pause menu
  // while nothing else holds play.
  void Update() override;
  // However the scene is left, game time runs again.
  void OnDestroy() override;

private:
  // Throws a Kiv::Config::ConfigError for a reward in an unknown currency or an objective
  // outside the objective list.
  void CheckRunChoices() const;
  void RegisterStats();
  void RegisterUpgrades();
  void ApplyModifiers();
  void HookEndConditions();
  void HookScreens();
  void HookPauses();
  void GenerateCave();
  void PlayIntro();
  void PlayGame();
  void StartGame();
  void Back();
  // The first ending decides the run; later ones change nothing.
  bool End(GameResult result);
  void Exit();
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
  WaveManager* _waveManager = nullptr;
  ObjectiveManager* _objectiveManager = nullptr;
  CampHealthController* _campHealthController = nullptr;
  IMapGenerator* _mapGenerator = nullptr;
  Stats::HeroStat* _heroStat = nullptr;
  Stats::CampStat* _campStat = nullptr;
  Upgrades::UpgradeManager* _upgradeManager = nullptr;
  Stats::StatManager* _statManager = nullptr;
  GameInfo* _gameInfo = nullptr;
  // The player's coins and other kept currencies: no id.
  Kiv::Currency::CurrencyModel* _currencyModel = nullptr;
  const IGameplayConfig* _gameplayConfig = nullptr;

  Engine::EventToken _introToken = 0;
  Engine::EventToken _campDeadToken = 0;
  // Pausing screens open now: play runs again only when the last one closes.
  int _openPauses = 0;
  bool _playing = false;
  bool _exited = false;
};

KIV_INJECT_POINTS(GameplayManager, void, KIV_INJECT(_introCamera, InjectConstant::IntroCamera),
                  KIV_INJECT(_mainCamera, InjectConstant::MainCamera),
                  KIV_INJECT(_cameraTarget, InjectConstant::CameraTarget),
                  KIV_INJECT(_campUpgradeProvider, InjectConstant::Camp),
                  KIV_INJECT(_campBaseStat, InjectConstant::Camp),
                  KIV_INJECT(_heroUpgradeProvider, InjectConstant::Hero),
                  KIV_INJECT(_heroBaseStat, InjectConstant::Hero),
                  KIV_INJECT(_cameraBlendCompleteNotifier, InjectConstant::MainCamera), KIV_INJECT(_uiFrame),
                  KIV_INJECT(_camera), KIV_INJECT(_gameModeManager), KIV_INJECT(_waveManager),
                  KIV_INJECT(_objectiveManager), KIV_INJECT(_campHealthController), KIV_INJECT(_mapGenerator),
                  KIV_INJECT(_heroStat), KIV_INJECT(_campStat), KIV_INJECT(_upgradeManager), KIV_INJECT(_statManager),
                  KIV_INJECT(_gameInfo), KIV_INJECT(_currencyModel), KIV_INJECT(_gameplayConfig));

} // namespace Gameplay
