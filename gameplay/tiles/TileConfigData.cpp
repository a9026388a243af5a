/*
 * Looks up configured tile names by linear search and turns them into an index or an objective
 * tile type.
 */
#include "gameplay/tiles/TileConfigData.h"

#include "engine/core/Template.h"

namespace Gameplay {

int32_t TileConfigData::GetTileIndex(const Engine::Template& tileTemplate) const {
  for (size_t i = 0; i < tiles.size(); ++i)
    if (tiles[i] == tileTemplate.Name()) return static_cast<int32_t>(i);
  return -1;
}

int32_t TileConfigData::GetObjectiveTileType(std::string_view name) const {
  // Entry 0 gives -1 and entry 2 gives -3, which leaves 0 free to mean no match.
  for (size_t i = 0; i < objectiveTiles.size(); ++i)
    if (objectiveTiles[i] == name) return -static_cast<int32_t>(i) - 1;
  return 0;
}

} // namespace Gameplay
