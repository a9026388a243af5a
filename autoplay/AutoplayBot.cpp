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
  _unloadingToken = Engine::SceneManager::OnSceneUnloading().Subscribe([this](Engine::Scene&) { DropSceneHelpers(); });
}

// The power-up presser goes before the pilot it reads.
void AutoplayBot::DropSceneHelpers() {
  _powerUps.reset();
  _pilot.reset();
  _presser.reset();
  _watcher.reset();
  _defender.reset();
  _shopper.reset();
  _endWatcher.reset();
  _flow.reset();
}

void AutoplayBot::Update() {
  if (!_watcher) _watcher.emplace(_summary);
  _watcher->Update(*_injector);
  if (!_pilot) _pilot.emplace(_injector, _summary);
  if (!_endWatcher) _endWatcher.emplace(_summary);
  _endWatcher->Update(*_injector);
  if (!_flow) _flow.emplace(_injector);
  if (_flow->Update()) {
    _pilot->ReleasePointer();
    return;
  }
  if (!_shopper) _shopper.emplace(_injector, !_digOnly);
  // One finger at a time: the dig pilot's lifts before a screen's or the turret's goes down.
  if (_shopper->Update()) {
    _pilot->ReleasePointer();
    return;
  }
  if (!_powerUps) _powerUps.emplace(_injector, _summary, *_pilot);
  // The selector holds play still; the pilot's steering waits for it.
  if (_powerUps->Update() && Engine::Time::TimeScale() == 0.0f) return;
  if (!_digOnly) {
    if (!_defender) _defender.emplace(_injector);
    if (_defender->Manning()) _pilot->ReleasePointer();
    if (_defender->Update()) return;
    std::optional<glm::vec3> errand = _defender->Errand();
    if (!errand && _pilot->HeroPosition()) errand = _shopper->Errand(*_pilot->HeroPosition());
    _pilot->SetErrand(errand);
  }
  if (_pilot->Update()) return;
  if (!_presser) _presser.emplace();
  _presser->Update();
}

void AutoplayBot::OnDestroy() {
  Engine::SceneManager::OnSceneUnloading().Unsubscribe(_unloadingToken);
  DropSceneHelpers();
}

} // namespace Autoplay
