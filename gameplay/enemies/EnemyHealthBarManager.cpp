/*
 * Gives an enemy a health bar when the enemy manager announces it and takes the bar back when that
 * enemy is destroyed. Awake fills the pool, OnReady subscribes, and the two handlers keep _bars as
 * the record of which bar serves which enemy, matched by address. TakeBar is the common way out of
 * the pool, so prewarmed and newly made bars alike are put under the canvas when there is one.
 */
#include "gameplay/enemies/EnemyHealthBarManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "gameplay/combat/UnitHpSpot.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "lib/ui/WorldTargetPin.h"

#include <algorithm>
#include <stdexcept>

namespace Gameplay {

namespace {
constexpr size_t ReservedBars = 128;
}

void EnemyHealthBarManager::Awake() {
  if (!barTemplate) throw std::logic_error("EnemyHealthBarManager needs a bar template");
  _bars.reserve(ReservedBars);
  // Bars go back after all are taken: returned one by one, the same bar could come out again, and
  // a prewarmBars of 3 would make just 1.
  std::vector<Kiv::UI::HealthSliderBar*> made;
  for (int i = 0; i < prewarmBars; ++i) made.push_back(&TakeBar());
  for (Kiv::UI::HealthSliderBar* bar : made) _pool.Put(bar);
}

void EnemyHealthBarManager::OnReady() {
  _manager = _enemyManager;
  _createdToken = _enemyManager->OnCreated.Subscribe([this](EnemyController& e, const EnemyData&) { OnCreated(e); });
  _destroyedToken = _enemyManager->OnDestroyed.Subscribe([this](EnemyController& e) { OnDestroyed(e); });
}

void EnemyHealthBarManager::OnDestroy() {
  if (EnemyManager* manager = _manager.Get()) {
    manager->OnCreated.Unsubscribe(_createdToken);
    manager->OnDestroyed.Unsubscribe(_destroyedToken);
  }
  _pool.Clear();
  _bars.clear();
}

// Clones come out at the scene's root; a bar is drawn only under the canvas.
Kiv::UI::HealthSliderBar& EnemyHealthBarManager::TakeBar() {
  Kiv::UI::HealthSliderBar& bar = *_pool.Get(*barTemplate);
  Engine::Canvas* onto = canvas.Get();
  if (onto && bar.GetTransform().Parent() != &onto->GetTransform())
    bar.GetTransform().SetParent(&onto->GetTransform(), false);
  if (auto* pin = bar.GetGameObject().GetComponent<Kiv::UI::WorldTargetPin>()) pin->SetCanvas(onto);
  return bar;
}

void EnemyHealthBarManager::OnCreated(EnemyController& enemy) {
  Kiv::UI::HealthSliderBar& bar = TakeBar();
  const auto* spot = enemy.GetGameObject().GetComponent<UnitHpSpot>();
  // A spot with no target set counts as no spot: the bar is pinned over the enemy itself.
  Engine::Transform* over = spot && spot->Target() ? spot->Target() : &enemy.GetTransform();
  if (auto* pin = bar.GetGameObject().GetComponent<Kiv::UI::WorldTargetPin>()) pin->SetTarget(over);
  bar.Initialize(enemy);
  _bars.push_back({&enemy, &bar});
}

void EnemyHealthBarManager::OnDestroyed(EnemyController& enemy) {
  auto it = std::find_if(_bars.begin(), _bars.end(), [&](const Bar& b) { return b.Enemy == &enemy; });
  // An enemy created before OnReady subscribed has no bar to give back.
  if (it == _bars.end()) return;
  it->View->Clear();
  _pool.Put(it->View);
  _bars.erase(it);
}

} // namespace Gameplay
