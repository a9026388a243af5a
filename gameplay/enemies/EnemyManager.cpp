/*
 * Takes enemies from a pool, places, aims and initialises them, then watches each for its death.
 * _activeEnemies and _deadTokens share an index, so a push or erase on one must be matched on the
 * other. A death raises OnDestroyed and only then hands the enemy back to the pool.
 */
#include "gameplay/enemies/EnemyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/SpawnBehavior.h"
#include "gameplay/waves/SpawnAreaManager.h"

#include <algorithm>
#include <stdexcept>

namespace Gameplay {

namespace {
constexpr size_t ReservedEnemies = 128;
}

void EnemyManager::Awake() {
  _activeEnemies.reserve(ReservedEnemies);
  _deadTokens.reserve(ReservedEnemies);
  // Also keeps a negative count from becoming a huge size_t in the cast below.
  if (prewarmPerKind <= 0) return;
  for (const EnemyData* kind : prewarmKinds)
    if (kind) _pool.Prewarm(Engine::Templates::Get(kind->Template()), static_cast<size_t>(prewarmPerKind));
}

void EnemyManager::OnDestroy() {
  _pool.Clear();
  _activeEnemies.clear();
  _deadTokens.clear();
}

EnemyController& EnemyManager::Create(const EnemyCreateInfo& info) {
  if (!info.EnemyData) throw std::invalid_argument("An enemy needs an enemy kind");
  const EnemyData& kind = *info.EnemyData;
  EnemyController& enemy = *_pool.Get(Engine::Templates::Get(kind.Template()));
  try {
    Place(enemy);
  } catch (...) {
    _pool.Put(&enemy); // an enemy with no place never comes into play
    throw;
  }
  enemy.SetTarget(info.Target);
  const float hp = info.Hp.value_or(kind.BaseHp());
  OnCreated.Raise(enemy, kind);
  enemy.Initialize(EnemyInfo{hp, &kind, info.AttackPowerMultiplier.value_or(1.0f)});
  _activeEnemies.push_back(&enemy);
  EnemyController* dying = &enemy;
  _deadTokens.push_back(enemy.OnDead().Subscribe([this, dying] { OnEnemyDead(*dying); }));
  return enemy;
}

void EnemyManager::Place(EnemyController& enemy) {
  auto* spawn = enemy.GetGameObject().GetComponent<SpawnBehavior>();
  // Such an enemy keeps the position and active state it came from the pool with.
  if (!spawn || !spawn->SpawnAreaType) return;
  if (!_spawnAreaManager) throw std::logic_error("EnemyManager has no spawn area manager to place an enemy");
  spawn->Spawn(_spawnAreaManager->GetRandomPositionAt(*spawn->SpawnAreaType));
}

void EnemyManager::OnEnemyDead(EnemyController& enemy) {
  auto it = std::find(_activeEnemies.begin(), _activeEnemies.end(), &enemy);
  // An enemy that is not listed was already taken back, so a second report of its death changes
  // nothing.
  if (it == _activeEnemies.end()) return;
  const auto index = it - _activeEnemies.begin();
  enemy.OnDead().Unsubscribe(_deadTokens[static_cast<size_t>(index)]);
  // Erasing rather than swapping with the last keeps creation order, and the token goes by the
  // same index.
  _activeEnemies.erase(it);
  _deadTokens.erase(_deadTokens.begin() + index);
  OnDestroyed.Raise(enemy);
  _pool.Put(&enemy);
}

} // namespace Gameplay
