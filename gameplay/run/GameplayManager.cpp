#include "gameplay/run/GameplayManager.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/cave/IMapGenerator.h"
#include "gameplay/cave/MapGenInfo.h"
#include "gameplay/hud/CarrySizeInfoScreen.h"
#include "gameplay/hud/HowToPlayScreen.h"
#include "gameplay/hud/PauseMenuScreen.h"
#include "gameplay/objectives/ObjectiveManager.h"
#include "gameplay/run/CameraBlendCompleteNotifier.h"
#include "gameplay/run/GameInfo.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/run/IGameplayConfig.h"
#include "gameplay/stats/CampStat.h"
#include "gameplay/stats/HeroStat.h"
#include "gameplay/stats/StatManager.h"
#include "gameplay/stats/StatValue.h"
#include "gameplay/upgrades/HeroUpgradeValidator.h"
#include "gameplay/upgrades/IUpgradeProvider.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "gameplay/waves/WaveManager.h"
#include "lib/feedback/CameraShakeManager.h"
#include "lib/toolbox/RoutineExtensions.h"
#include "lib/ui/UIFrame.h"

#include <algorithm>

namespace Gameplay {
namespace {

void RegisterBaseStats(Stats::StatManager& stats, const Stats::IBaseStat& base, Stats::IStatOwner& owner) {
  for (const Stats::StatValue& value : base.BaseStats()) {
    stats.RegisterStatOwner(*value.Stat, owner);
    stats.Set(*value.Stat, value.Value);
  }
}

void RegisterUpgradeStats(Stats::StatManager& stats, const Upgrades::IUpgradeProvider& provider,
                          Stats::IStatOwner& owner) {
  for (const Upgrades::UpgradeData& upgrade : provider.Upgrades())
    if (upgrade.Stat) stats.RegisterStatOwner(*upgrade.Stat, owner);
}

} // namespace

void GameplayManager::OnReady() {
  // Following without looking at the hero: the dig view stays square to the cave, so the
  // camera's height limit keeps the sky above the camp's ceiling out of view.
  _mainCamera->SetFollow(_cameraTarget);
  Kiv::VuvivOre::CameraShakeManager::Instance().SetDefaultCamera(_mainCamera);
  RegisterStats();
  RegisterUpgrades();
  ApplyModifiers();
  _uiFrame->Initialize(uiSettingsData, _camera);
  HookEndConditions();
  HookPauses();
  GenerateCave();
  PlayIntro();
}

void GameplayManager::Update() {
  if (Engine::Input::BackPressed()) Back();
}

void GameplayManager::OnDestroy() { Engine::Time::SetTimeScale(1.0f); }

void GameplayManager::RegisterStats() {
  RegisterBaseStats(*_statManager, *_campBaseStat, *_campStat);
  RegisterBaseStats(*_statManager, *_heroBaseStat, *_heroStat);
  // A stat has one owner: the hero's and the camp's lists must name distinct stats.
  RegisterUpgradeStats(*_statManager, *_heroUpgradeProvider, *_heroStat);
  RegisterUpgradeStats(*_statManager, *_campUpgradeProvider, *_campStat);
}

void GameplayManager::RegisterUpgrades() {
  _upgradeManager->RegisterProvider(*_heroUpgradeProvider, Upgrades::HeroUpgradeValidator(*_gameplayConfig));
  _upgradeManager->RegisterProvider(*_campUpgradeProvider);
}

// Talents add to the stats for the whole run.
void GameplayManager::ApplyModifiers() {
  for (const Stats::StatModifierInfo& modifier : _gameInfo->Modifiers)
    _statManager->Change(*modifier.Stat, modifier.Value);
}

// Losing the camp loses the run, completing the objective wins it; until the end screens
// exist the run goes on after either.
void GameplayManager::HookEndConditions() {
  _campDeadToken = _campHealthController->OnDead().Subscribe([this] {
    _campHealthController->OnDead().Unsubscribe(_campDeadToken);
    _gameInfo->GameResult = GameResult::Lose;
    Engine::Log::Info("Run lost: the camp fell");
  });
  _objectiveManager->OnComplete.Subscribe([this] {
    _gameInfo->GameResult = GameResult::Win;
    Engine::Log::Info("Run won: the objective is complete");
  });
  auto& pause = _uiFrame->Get<UI::PauseMenuScreen>();
  pause.OnHelp.Subscribe([this] { _uiFrame->Open<HowToPlayScreen>(); });
}

// Time stands still while any pausing screen is open, also when one opens over another.
void GameplayManager::HookPauses() {
  _uiFrame->OnOpened.Subscribe([this](Kiv::UiFramework::UIScreen<>& screen) {
    if (Pauses(screen.ScreenType()) && _openPauses++ == 0) Engine::Time::SetTimeScale(0.0f);
  });
  _uiFrame->OnClosed.Subscribe([this](Kiv::UiFramework::UIScreen<>& screen) {
    if (Pauses(screen.ScreenType()) && --_openPauses == 0) Engine::Time::SetTimeScale(1.0f);
  });
}

void GameplayManager::Back() {
  if (!_playing) return;
  if (auto& help = _uiFrame->Get<HowToPlayScreen>(); help.IsOpened())
    help.Close();
  else if (auto& pause = _uiFrame->Get<UI::PauseMenuScreen>(); pause.IsOpened())
    pause.Close();
  else if (_openPauses == 0)
    _uiFrame->Open<UI::PauseMenuScreen>();
}

bool GameplayManager::Pauses(Engine::TypeKey screen) const {
  return std::find(pausingScreens.begin(), pausingScreens.end(), screen) != pausingScreens.end();
}

void GameplayManager::GenerateCave() {
  const Data::MapData& size = _gameInfo->mapData ? *_gameInfo->mapData : defaultMapData;
  MapGenInfo info;
  info.MaxWidth = size.Width();
  info.MaxHeight = size.Height();
  if (_gameInfo->tutorialEnabled) info.ForcedResources = {TutorialDeposit};
  info.Seed = Engine::Random::NextCaveSeed();
  _mapGenerator->Generate(info);
  // The seed in the log lets a bug report rebuild the cave.
  Engine::Log::Info("Cave generated: {}x{}, seed {}", info.MaxWidth, info.MaxHeight, info.Seed);
}

void GameplayManager::PlayIntro() {
  _gameModeManager->Change(GameMode::Dig);
  // Once the brain has shown the intro shot (a frame at least), so that it blends away from it
  // instead of cutting to the dig camera.
  Kiv::Toolbox::RoutineExtensions::WaitUntil(
      *this, [this] { return _introCamera->IsLive(); },
      [this] {
        _introToken = _cameraBlendCompleteNotifier->OnBlendComplete.Subscribe([this] {
          _cameraBlendCompleteNotifier->OnBlendComplete.Unsubscribe(_introToken);
          PlayGame();
        });
        _introCamera->GetGameObject().SetActive(false);
      });
}

void GameplayManager::PlayGame() {
  _playing = true;
  // The carried count means something only where the run limits the load.
  const Engine::TypeKey carrySize = Engine::TypeKeyOf<UI::CarrySizeInfoScreen>();
  for (Engine::TypeKey screen : playScreens)
    if (screen != carrySize || _gameplayConfig->CarrySizeEnabled()) _uiFrame->Open(screen);
  _objectiveManager->Run();
  // The camp is attacked from the start of play.
  _waveManager->Run();
}

} // namespace Gameplay
