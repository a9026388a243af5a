#include "autoplay/AutoplayBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <utility>

namespace Autoplay {

AutoplayBot& AutoplayBot::Create(std::shared_ptr<Kiv::Injection::Injector> injector, bool digOnly) {
  Engine::GameObject* go = Engine::GameObject::Create("Autoplay", nullptr, false);
  Engine::GameObject::DontDestroyOnLoad(go);
  auto* bot = go->AddComponent<AutoplayBot>();
  bot->_injector = std::move(injector);
  bot->_digOnly = digOnly;
  go->SetActive(true);
  return *bot;
}

void AutoplayBot::Awake() {
  // Dropped while the scene's objects still exist, so the pilot can let go of their events.
  _unloadingToken = Engine::SceneManager::OnSceneUnloading().Subscribe([this](Engine::Scene&) {
    _upgrades.reset();
    _powerUps.reset();
    _pilot.reset();
    _presser.reset();
    _watcher.reset();
    _defender.reset();
  });
}

void AutoplayBot::Update() {
  if (!_watcher) _watcher.emplace(_summary);
  _watcher->Update(*_injector);
  if (!_pilot) _pilot.emplace(_injector, _summary);
  if (!_powerUps) _powerUps.emplace(_injector, _summary);
  if (!_upgrades) _upgrades.emplace(_injector, !_digOnly);
  // The selector and the upgrade screen hold play still; the pilot's steering waits for them.
  if (_upgrades->Update()) return;
  if (_powerUps->Update() && Engine::Time::TimeScale() == 0.0f) return;
  if (!_digOnly) {
    if (!_defender) _defender.emplace(_injector);
    // One finger at a time: the dig pilot's lifts before the turret's goes down.
    if (_defender->Manning()) _pilot->ReleasePointer();
    if (_defender->Update()) return;
    _pilot->SetErrand(_defender->Errand());
  }
  if (_pilot->Update()) return;
  if (!_presser) _presser.emplace();
  _presser->Update();
}

void AutoplayBot::OnDestroy() {
  Engine::SceneManager::OnSceneUnloading().Unsubscribe(_unloadingToken);
  _upgrades.reset();
  _powerUps.reset();
  _pilot.reset();
  _presser.reset();
  _watcher.reset();
  _defender.reset();
}

} // namespace Autoplay
