#pragma once
#include "engine/core/Component.h"

namespace Engine {
class Rigidbody;
}

namespace Gameplay {

class TimescaleBehavior;

// Marches straight ahead: each enabled placement first turns the enemy to face the world's
// negative z, towards the camp.
class WalkForwardBehavior final : public Engine::Component {
public:
  // Editor-set.
  TimescaleBehavior* timescaleBehavior = nullptr; // optional
  Engine::Rigidbody* rigidBody = nullptr;
  float speed = 2.0f; // units per second

  void OnEnable() override;
  void FixedUpdate() override;
};

} // namespace Gameplay
