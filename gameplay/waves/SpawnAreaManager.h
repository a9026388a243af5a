#pragma once
#include "engine/core/Component.h"

#include <glm/vec3.hpp>
#include <unordered_map>
#include <vector>

namespace Gameplay {

class SpawnAreaController;
struct SpawnAreaType;

// The scene's spawn areas by type: where a new enemy of a type appears.
class SpawnAreaManager final : public Engine::Component {
public:
  // Editor-set: the scene's areas, grouped by their type when the manager wakes.
  std::vector<SpawnAreaController*> spawnAreas;

  // A random point in a random area of type (gameplay stream). Throws std::out_of_range naming
  // the type when the scene has no area of it.
  glm::vec3 GetRandomPositionAt(const SpawnAreaType& type) const;

  void Awake() override;

private:
  std::unordered_map<const SpawnAreaType*, std::vector<SpawnAreaController*>> _spawnAreas;
};

} // namespace Gameplay
