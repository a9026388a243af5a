#pragma once
#include "gameplay/cave/IntVec2.h"
#include "gameplay/cave/TileResourceInfo.h"

#include <cstddef>
#include <unordered_map>

namespace Gameplay {

// The cave's resource deposits, at most one per cell.
class TileResourceMap {
public:
  // Inserts or overwrites.
  void SetAt(const TileResourceInfo& resourceInfo, IntVec2 position) { _resources[position] = resourceInfo; }
  bool Contains(IntVec2 position) const { return _resources.contains(position); }
  // False with (0, 0) when the cell holds no deposit.
  bool TryGet(IntVec2 position, TileResourceInfo& resourceInfo) const;
  size_t Count() const { return _resources.size(); }

private:
  std::unordered_map<IntVec2, TileResourceInfo> _resources;
};

} // namespace Gameplay
