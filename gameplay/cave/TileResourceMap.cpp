#include "gameplay/cave/TileResourceMap.h"

namespace Gameplay {

bool TileResourceMap::TryGet(IntVec2 position, TileResourceInfo& resourceInfo) const {
  const auto it = _resources.find(position);
  resourceInfo = it == _resources.end() ? TileResourceInfo{} : it->second;
  return it != _resources.end();
}

} // namespace Gameplay
