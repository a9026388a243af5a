#pragma once
#include "engine/core/Component.h"
#include "frame/InjectPoints.h"

namespace Engine {
class Template;
}

namespace Gameplay {

class CampHealthController;
class EnemyController;
class ProjectileManager;
class TimescaleBehavior;

// Shoots at the camp at a fixed rhythm while enabled: counts delayBeforeMove down, then
// delayBeforeAttack, then fires one projectile of the enemy's team at the camp, and again.
// A count spends one frame while it is not below zero (a delay of 0 costs one frame), runs
// at the enemy's own time scale (frozen, it does not count) and fires at most once a frame.
class FlyShootBehavior final : public Engine::Component {
  KIV_INJECTABLE(FlyShootBehavior);

public:
  // Editor-set.
  EnemyController* enemyController = nullptr;
  TimescaleBehavior* timescaleBehavior = nullptr; // optional
  float delayBeforeMove = 1.0f;                   // seconds
  float delayBeforeAttack = 1.0f;                 // seconds
  const Engine::Template* projectile = nullptr;

  void OnEnable() override;
  void Update() override;

private:
  enum class Phase { Move, Attack };
  void Fire();

  CampHealthController* _target = nullptr;
  ProjectileManager* _projectileManager = nullptr;
  Phase _phase = Phase::Move;
  float _time = 0.0f;
};

KIV_INJECT_POINTS(FlyShootBehavior, void, KIV_INJECT(_target), KIV_INJECT(_projectileManager));

} // namespace Gameplay
