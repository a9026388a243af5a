#pragma once
#include "engine/core/Component.h"

namespace Engine {
class Transform;
}

namespace Gameplay {

// Where a unit's floating health bar is pinned; a unit without one uses its own transform.
class UnitHpSpot final : public Engine::Component {
public:
  // Editor-set.
  Engine::Transform* target = nullptr;

  Engine::Transform* Target() const { return target; }
};

} // namespace Gameplay
