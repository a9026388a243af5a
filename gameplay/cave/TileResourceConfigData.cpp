/*
 * Finds a deposit kind by address, so an equal copy stored elsewhere gives -1.
 */
#include "gameplay/cave/TileResourceConfigData.h"

namespace Gameplay {

int32_t TileResourceConfigData::GetIndex(const TileResourceData* tileResourceData) const {
  for (size_t i = 0; i < tileResources.size(); ++i)
    if (&tileResources[i] == tileResourceData) return static_cast<int32_t>(i);
  return -1;
}

} // namespace Gameplay
