#pragma once
#include "engine/core/Component.h"

namespace Engine {
class Transform;
}

namespace Gameplay {

// Points the drill's picture outwards from the hero, along the drill's offset, and keeps its
// bit turning.
class DrillAimController final : public Engine::Component {
public:
  // Editor-set. The drill object (moved by the drill) and its picture, a cone along +y.
  Engine::Transform* drill = nullptr;
  Engine::Transform* bit = nullptr;
  float spinSpeed = 720.0f; // degrees per second

  void LateUpdate() override;

private:
  float _spin = 0.0f;
  float _angle = -90.0f; // degrees about z: +y turned to +x, pointing right
};

} // namespace Gameplay
