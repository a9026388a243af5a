#pragma once
#include "engine/core/Component.h"
#include "frame/InjectPoints.h"

namespace Engine {
class Rigidbody;
}

namespace Gameplay {

class EnemyTarget;
class TimescaleBehavior;

// Flies straight at the scene's enemy target without turning.
class SeekTargetBehavior final : public Engine::Component {
  KIV_INJECTABLE(SeekTargetBehavior);

public:
  // Editor-set.
  TimescaleBehavior* timescaleBehavior = nullptr; // optional
  Engine::Rigidbody* rigidBody = nullptr;
  float speed = 3.0f; // units per second

  void FixedUpdate() override;

private:
  EnemyTarget* _enemyTarget = nullptr;
};

KIV_INJECT_POINTS(SeekTargetBehavior, void, KIV_INJECT(_enemyTarget));

} // namespace Gameplay
