#pragma once
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace Engine {
class Collider;
}

namespace Gameplay {

struct SpawnAreaType;

// A box of the scene where enemies of one spawn area type appear: its collider's world bounds.
class SpawnAreaController final : public Engine::Component {
public:
  // Editor-set.
  Engine::Collider* areaCollider = nullptr;
  const Gameplay::SpawnAreaType* SpawnAreaType = nullptr;

  // A point drawn uniformly in the area's box (gameplay stream), x then y then z.
  glm::vec3 GetRandomPosition() const;
};

} // namespace Gameplay
