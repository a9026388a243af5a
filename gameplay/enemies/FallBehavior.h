#pragma once
#include "engine/core/Component.h"

namespace Engine {
class Rigidbody;
}

namespace Gameplay {

class TimescaleBehavior;

// Sinks straight down.
class FallBehavior final : public Engine::Component {
public:
  // Editor-set.
  TimescaleBehavior* timescaleBehavior = nullptr; // optional
  Engine::Rigidbody* rigidBody = nullptr;
  float speed = 2.0f; // units per second

  void FixedUpdate() override;
};

} // namespace Gameplay
