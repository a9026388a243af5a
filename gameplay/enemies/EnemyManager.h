#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "frame/InjectPoints.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyCreateInfo.h"
#include "lib/toolbox/TemplatePool.h"

#include <span>
#include <vector>

namespace Gameplay {

struct EnemyData;
class SpawnAreaManager;

// Creates enemies on request, keeps the live ones and takes each back into its pool the moment
// it dies.
class EnemyManager final : public Engine::Component {
  KIV_INJECTABLE(EnemyManager);

public:
  // A new enemy, before it is initialised: a listener that attaches to it gets its
  // OnHpInitialized.
  Engine::Event<EnemyController&, const EnemyData&> OnCreated;
  // An enemy died and is about to go back to its pool.
  Engine::Event<EnemyController&> OnDestroyed;

  // Editor-set: clones made per kind when the manager wakes, so the first waves clone nothing.
  std::vector<const EnemyData*> prewarmKinds;
  int prewarmPerKind = 0;

  // One enemy of info's kind: placed in a spawn area of its type (when its template spawns
  // there), aimed at info.Target, with info's health and attack multiplier.
  EnemyController& Create(const EnemyCreateInfo& info);

  int EnemyCount() const { return static_cast<int>(_activeEnemies.size()); }
  // In creation order.
  std::span<EnemyController* const> ActiveEnemies() const { return _activeEnemies; }

  void Awake() override;
  void OnDestroy() override;

private:
  void Place(EnemyController& enemy);
  void OnEnemyDead(EnemyController& enemy);

  SpawnAreaManager* _spawnAreaManager = nullptr;
  std::vector<EnemyController*> _activeEnemies;
  std::vector<Engine::EventToken> _deadTokens; // beside _activeEnemies, index for index
  Kiv::Toolbox::TemplatePool<EnemyController> _pool;
};

KIV_INJECT_POINTS(EnemyManager, void, KIV_INJECT(_spawnAreaManager));

} // namespace Gameplay
