#pragma once
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace Engine {
class Template;
}

namespace Gameplay {

struct SpawnAreaType;

// Where a new enemy enters: the enemy manager draws a point of this behaviour's spawn area
// type and hands it to Spawn.
class SpawnBehavior final : public Engine::Component {
public:
  // Editor-set.
  const Gameplay::SpawnAreaType* SpawnAreaType = nullptr;
  const Engine::Template* spawnVfx = nullptr; // optional

  // Moves the enemy to position, plays the spawn effect there and makes sure it is active.
  void Spawn(const glm::vec3& position);
};

} // namespace Gameplay
