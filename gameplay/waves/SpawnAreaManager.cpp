/*
 * Groups the scene's areas by type in Awake, which must run before the first lookup, then picks
 * one area and lets it draw the point.
 */
#include "gameplay/waves/SpawnAreaManager.h"

#include "engine/core/Random.h"
#include "gameplay/waves/SpawnAreaController.h"
#include "gameplay/waves/SpawnAreaType.h"

#include <stdexcept>

namespace Gameplay {

void SpawnAreaManager::Awake() {
  for (SpawnAreaController* area : spawnAreas)
    if (area) _spawnAreas[area->SpawnAreaType].push_back(area);
}

glm::vec3 SpawnAreaManager::GetRandomPositionAt(const SpawnAreaType& type) const {
  auto it = _spawnAreas.find(&type);
  if (it == _spawnAreas.end()) throw std::out_of_range("No spawn area of type '" + type.Name() + "' in the scene");
  const std::vector<SpawnAreaController*>& areas = it->second;
  // Awake creates an entry only while adding an area to it, so the list is not empty.
  const int index = Engine::Random::Gameplay().Range(0, static_cast<int>(areas.size()));
  return areas[static_cast<size_t>(index)]->GetRandomPosition();
}

} // namespace Gameplay
