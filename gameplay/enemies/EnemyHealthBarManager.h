#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "lib/toolbox/TemplatePool.h"
#include "lib/ui/HealthSliderBar.h"

#include <vector>

namespace Engine {
class Canvas;
class Template;
} // namespace Engine

namespace Gameplay {

class EnemyController;
class EnemyManager;

// A health bar over every live enemy: taken from a pool when the enemy is created, bound to
// its health and pinned over its health spot, and given back when it dies.
class EnemyHealthBarManager final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(EnemyHealthBarManager);

public:
  // Editor-set: the bar (its root has a HealthSliderBar and a WorldTargetPin), the canvas it
  // is drawn on, and bars made when the manager wakes so the first waves make none.
  const Engine::Template* barTemplate = nullptr;
  Engine::Handle<Engine::Canvas> canvas;
  int prewarmBars = 0;

  size_t BarCount() const { return _bars.size(); }

  void Awake() override;
  void OnReady() override;
  void OnDestroy() override;

private:
  struct Bar {
    EnemyController* Enemy;
    Kiv::UI::HealthSliderBar* View;
  };
  void OnCreated(EnemyController& enemy);
  void OnDestroyed(EnemyController& enemy);
  Kiv::UI::HealthSliderBar& TakeBar();

  EnemyManager* _enemyManager = nullptr;
  Engine::Handle<EnemyManager> _manager;
  Engine::EventToken _createdToken = 0;
  Engine::EventToken _destroyedToken = 0;
  Kiv::Toolbox::TemplatePool<Kiv::UI::HealthSliderBar> _pool;
  std::vector<Bar> _bars;
};

KIV_INJECT_POINTS(EnemyHealthBarManager, void, KIV_INJECT(_enemyManager));

} // namespace Gameplay
