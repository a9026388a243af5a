/*
 * Reads and writes cells by splitting a position into a chunk key and a local cell. A write
 * creates the chunk if needed and keeps the bounds and walkable count in step; reads go through
 * Find, which creates nothing.
 */
#include "gameplay/cave/Map.h"

#include <stdexcept>

namespace Gameplay {

void Map::SetAt(const TileInfo& tileInfo, IntVec2 position) {
  Chunk& chunk = _chunks[ToChunkCoordinate(position)];
  const IntVec2 local = ToLocalPosition(position);
  _bounds = _bounds.Union(IntRect::FromMinMax(position.x, position.y, position.x, position.y));
  // Must run before chunk.Set, as it subtracts the old cell's share: walkable over walkable adds 1
  // - 1 = 0.
  _walkableCount += (tileInfo.CanWalk ? 1 : 0) - (chunk.Get(local).CanWalk ? 1 : 0);
  chunk.Set(local, tileInfo);
}

const TileInfo* Map::Find(IntVec2 position) const {
  const auto it = _chunks.find(ToChunkCoordinate(position));
  return it == _chunks.end() ? nullptr : &it->second.Get(ToLocalPosition(position));
}

bool Map::TryGet(IntVec2 position, TileInfo& tileInfo) const {
  const TileInfo* found = Find(position);
  tileInfo = found ? *found : TileInfo{};
  return found != nullptr;
}

const TileInfo& Map::Get(IntVec2 position) const {
  const TileInfo* found = Find(position);
  if (!found) throw std::out_of_range("Map has no chunk at " + position.ToString());
  return *found;
}

bool Map::Contains(IntVec2 position) const {
  const TileInfo* found = Find(position);
  return found && (found->CanWalk || found->TileType != 0);
}

} // namespace Gameplay
