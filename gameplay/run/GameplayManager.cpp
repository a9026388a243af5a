#include "gameplay/run/GameplayManager.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/cave/IMapGenerator.h"
#include "gameplay/cave/MapGenInfo.h"
#include "gameplay/hud/CarrySizeInfoScreen.h"
#include "gameplay/hud/GameCompleteScreen.h"
#include "gameplay/hud/GameOverScreen.h"
#include "gameplay/hud/HowToPlayScreen.h"
#include "gameplay/hud/PauseMenuScreen.h"
#include "gameplay/objectives/ObjectiveConfigData.h"
#include "gameplay/objectives/ObjectiveManager.h"
#include "gameplay/objectives/screens/ObjectiveScreen.h"
#include "gameplay/run/CameraBlendCompleteNotifier.h"
#include "gameplay/run/GameInfo.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/run/IGameplayConfig.h"
#include "gameplay/run/RunReward.h"
#include "gameplay/stats/CampStat.h"
#include "gameplay/stats/HeroStat.h"
#include "gameplay/stats/StatManager.h"
#include "gameplay/stats/StatValue.h"
#include "gameplay/upgrades/HeroUpgradeValidator.h"
#include "gameplay/upgrades/IUpgradeProvider.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "gameplay/waves/WaveManager.h"
#include "lib/config/ConfigError.h"
#include "lib/currency/CurrencyConfigData.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/feedback/CameraShakeManager.h"
#include "lib/toolbox/RoutineExtensions.h"
#include "lib/ui/UIFrame.h"

#include <algorithm>
#include <fmt/format.h>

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
  CheckRunChoices();
  _gameInfo->GameResult.reset();
  // Following without looking at the hero: the dig view stays square to the cave, so the
  // camera's height limit keeps the sky above the camp's ceiling out of view.
  _mainCamera->SetFollow(_cameraTarget);
  Kiv::VuvivOre::CameraShakeManager::Instance().SetDefaultCamera(_mainCamera);
  RegisterStats();
  RegisterUpgrades();
  ApplyModifiers();
  _uiFrame->Initialize(uiSettingsData, _camera);
  HookEndConditions();
  HookScreens();
  HookPauses();
  GenerateCave();
  PlayIntro();
}

void GameplayManager::Update() {
  if (Engine::Input::BackPressed()) Back();
}

void GameplayManager::OnDestroy() { Engine::Time::SetTimeScale(1.0f); }

// The home scene fills the run's choices from chapters.json; a choice the run cannot play stops
// it before anything starts, naming the chapter's field.
void GameplayManager::CheckRunChoices() const {
  const auto fail = [this](const std::string& field, const std::string& value, std::string_view expected) {
    throw Kiv::Config::ConfigError(fmt::format("{}: field 'chapters[{}].{}' has value {}, expected {}", chapterFile,
                                               _gameInfo->chapterIndex, field, value, expected));
  };
  for (size_t i = 0; i < _gameInfo->rewards.size(); ++i) {
    const std::string& id = _gameInfo->rewards[i].currencyId;
    if (!currencyConfigData->GetCurrencyDataById(id))
      fail(fmt::format("rewards[{}].currency", i), '"' + id + '"', "a currency of currencies.json");
  }
  const ObjectiveConfigData* list = _objectiveManager->objectiveConfigData;
  const auto objectives = list ? static_cast<int>(list->objectives.size()) : 0;
  if (_gameInfo->objectiveIndex < 0 || _gameInfo->objectiveIndex >= objectives)
    fail("objective", std::to_string(_gameInfo->objectiveIndex),
         fmt::format("an index into the {} objectives (0 to {})", objectives, objectives - 1));
}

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

void GameplayManager::HookEndConditions() {
  _campDeadToken = _campHealthController->OnDead().Subscribe([this] {
    _campHealthController->OnDead().Unsubscribe(_campDeadToken);
    if (!End(GameResult::Lose)) return;
    Engine::Log::Info("Run lost: the camp fell");
    _uiFrame->Open<GameOverScreen>();
  });
  _objectiveManager->OnComplete.Subscribe([this] {
    if (!End(GameResult::Win)) return;
    Engine::Log::Info("Run won: the objective is complete");
    _uiFrame->Open<GameCompleteScreen>();
  });
  auto& pause = _uiFrame->Get<UI::PauseMenuScreen>();
  pause.OnQuit.Subscribe([this, &pause] {
    if (!End(GameResult::GaveUp)) return;
    pause.Close();
    _uiFrame->Open<GameOverScreen>();
  });
  auto& complete = _uiFrame->Get<GameCompleteScreen>();
  complete.OnContinue.Subscribe([this, &complete] {
    complete.Close();
    Exit();
  });
  auto& over = _uiFrame->Get<GameOverScreen>();
  over.OnContinue.Subscribe([this, &over] {
    over.Close();
    Exit();
  });
}

// The briefing's Go lets play run and the camp's attackers come; the pause menu opens the help
// over itself.
void GameplayManager::HookScreens() {
  auto& briefing = _uiFrame->Get<ObjectiveScreen>();
  briefing.OnGo.Subscribe([this, &briefing] {
    briefing.Close();
    _waveManager->Run();
  });
  _uiFrame->Get<UI::PauseMenuScreen>().OnHelp.Subscribe([this] { _uiFrame->Open<HowToPlayScreen>(); });
}

bool GameplayManager::End(GameResult result) {
  if (_gameInfo->GameResult) return false;
  _gameInfo->GameResult = result;
  return true;
}

// Rewards are paid on every ending, by the share of the objective reached.
void GameplayManager::Exit() {
  if (_exited) return;
  _exited = true;
  const float progress = _objectiveManager->GetNormalizedProgress();
  for (const RewardInfo& reward : _gameInfo->rewards)
    if (const int amount = RewardAmount(progress, reward.quantity); amount > 0)
      _currencyModel->ChangeCurrency(reward.currencyId, static_cast<float>(amount));
  _waveManager->OnExit();
  Engine::SceneManager::LoadScene(HomeSceneName);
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
  if (!_playing || _gameInfo->GameResult) return;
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
  StartGame();
}

// The objective starts with its briefing, which holds play until the player confirms it.
void GameplayManager::StartGame() {
  _uiFrame->Open<ObjectiveScreen>();
  _objectiveManager->Run();
}

} // namespace Gameplay
