#pragma once
#include "engine/core/Component.h"

namespace Engine {
class LineRenderer;
class Transform;
} // namespace Engine

namespace Gameplay {

// The rope drawn from the hero to one carried pick-up.
class PickUpRopeController final : public Engine::Component {
public:
  // Editor-set: a line of two points.
  Engine::LineRenderer* lineRenderer = nullptr;

  void SetTarget(Engine::Transform* value) { _target = value; }
  Engine::Transform* Target() const { return _target; }

  void Awake() override;
  void LateUpdate() override;
  // A pooled rope forgets its pick-up.
  void OnDisable() override { _target = nullptr; }

private:
  Engine::Transform* _target = nullptr;
};

} // namespace Gameplay
