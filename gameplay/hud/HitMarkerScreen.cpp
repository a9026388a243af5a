/*
 * Turns enemy damage events into short-lived marks. OnReady subscribes to the enemy manager, and
 * Watch and Forget keep a damage subscription for the enemies in play; each hit runs Mark, which
 * moves a target object to the struck spot and shows the pin that follows it. Update hides a mark
 * once its time is past, and OnDestroy takes off the subscriptions still held.
 */
#include "gameplay/hud/HitMarkerScreen.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "gameplay/combat/UnitHpSpot.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "lib/ui/WorldTargetPin.h"

#include <algorithm>

namespace Gameplay::UI {
namespace {
constexpr size_t ReservedEnemies = 128;
}

void HitMarkerScreen::OnReady() {
  _watched.reserve(ReservedEnemies);
  _enemies = _enemyManager;
  _createdToken = _enemyManager->OnCreated.Subscribe([this](EnemyController& e, const EnemyData&) { Watch(e); });
  _destroyedToken = _enemyManager->OnDestroyed.Subscribe([this](EnemyController& e) { Forget(e); });
  // OnCreated tells only of enemies made from now on, so those already active are taken up here.
  for (EnemyController* enemy : _enemyManager->ActiveEnemies()) Watch(*enemy);
}

void HitMarkerScreen::Start() {
  auto* canvas = GetGameObject().GetComponentInParent<Engine::Canvas>();
  for (size_t i = 0; i < MarkerCount; ++i) {
    _targets[i] = Engine::GameObject::Create("HitMark");
    if (Kiv::UI::WorldTargetPin* pin = markers[i].Get()) {
      pin->SetCanvas(canvas);
      pin->SetCamera(_camera);
      pin->SetTarget(&_targets[i]->GetTransform());
      pin->GetGameObject().SetActive(false);
    }
  }
}

void HitMarkerScreen::Watch(EnemyController& enemy) {
  // The callback holds the enemy by reference, so Forget has to take it off before the enemy goes.
  const Engine::EventToken token = enemy.OnDamaged().Subscribe([this, &enemy] { Mark(enemy); });
  _watched.push_back({Engine::Handle<EnemyController>(&enemy), token});
}

void HitMarkerScreen::Forget(EnemyController& enemy) {
  auto it = std::find_if(_watched.begin(), _watched.end(), [&](const Watched& w) { return w.Enemy.Get() == &enemy; });
  if (it == _watched.end()) return;
  enemy.OnDamaged().Unsubscribe(it->Token);
  _watched.erase(it);
}

void HitMarkerScreen::Mark(const EnemyController& enemy) {
  Kiv::UI::WorldTargetPin* pin = markers[_next].Get();
  if (!pin || !_targets[_next]) return;
  const auto* spot = enemy.GetGameObject().GetComponent<UnitHpSpot>();
  const Engine::Transform& at = spot && spot->Target() ? *spot->Target() : enemy.GetTransform();
  _targets[_next]->GetTransform().SetPosition(at.Position());
  Engine::Transform& mark = pin->GetTransform();
  // A mark may come round again while still punching, so its old tween is ended first.
  Engine::Tweens::Kill(&mark, true);
  pin->GetGameObject().SetActive(true);
  // At the default 0.4 seconds the punch gets 0.24, and the mark stays for the remaining 0.16
  // before Update hides it.
  Engine::Tweens::PunchScale(mark, {0.6f, 0.6f, 0.0f}, duration * 0.6f, 4, 0.5f);
  _hideAt[_next] = Engine::Time::TimeSinceStart() + duration;
  // After mark 7 comes 0 again, so a ninth hit within the duration takes over the first mark.
  _next = (_next + 1) % MarkerCount;
}

void HitMarkerScreen::Update() {
  const double now = Engine::Time::TimeSinceStart();
  for (size_t i = 0; i < MarkerCount; ++i)
    if (Kiv::UI::WorldTargetPin* pin = markers[i].Get(); pin && pin->GetGameObject().ActiveSelf() && now >= _hideAt[i])
      pin->GetGameObject().SetActive(false);
}

void HitMarkerScreen::OnDestroy() {
  // The manager or an enemy may be gone already, so the handles are asked, not the raw pointers.
  if (EnemyManager* manager = _enemies.Get()) {
    manager->OnCreated.Unsubscribe(_createdToken);
    manager->OnDestroyed.Unsubscribe(_destroyedToken);
  }
  for (const Watched& w : _watched)
    if (EnemyController* enemy = w.Enemy.Get()) enemy->OnDamaged().Unsubscribe(w.Token);
  _watched.clear();
}

} // namespace Gameplay::UI
