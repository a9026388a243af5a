#include "gameplay/tiles/TileConfigData.h"

#include "engine/core/Template.h"

namespace Gameplay {

int32_t TileConfigData::GetTileIndex(const Engine::Template& tileTemplate) const {
  for (size_t i = 0; i < tiles.size(); ++i)
    if (tiles[i] == tileTemplate.Name()) return static_cast<int32_t>(i);
  return -1;
}

} // namespace Gameplay
