/*
 * Stores deposits sparsely by splitting a position into a chunk coordinate, the key of the hash
 * map, and a local cell, the index into that chunk's arrays. Writing creates a chunk on demand;
 * reads go through FindChunk and create none.
 */
#include "gameplay/cave/TileResourceMap.h"

#include "gameplay/cave/Map.h"

namespace Gameplay {

size_t TileResourceMap::LocalIndex(IntVec2 position) {
  const IntVec2 local = Map::ToLocalPosition(position);
  // Row by row: local cell (3, 2) in a chunk 16 wide gives 2 * 16 + 3 = 35.
  return static_cast<size_t>(local.y * Map::ChunkSize + local.x);
}

const TileResourceMap::Chunk* TileResourceMap::FindChunk(IntVec2 position) const {
  const auto it = _chunks.find(Map::ToChunkCoordinate(position));
  return it == _chunks.end() ? nullptr : &it->second;
}

void TileResourceMap::SetAt(const TileResourceInfo& resourceInfo, IntVec2 position) {
  Chunk& chunk = _chunks[Map::ToChunkCoordinate(position)];
  const size_t index = LocalIndex(position);
  // Tested before the bit is set, so overwriting a deposit leaves the count unchanged.
  if (!chunk.Present[index]) ++_count;
  chunk.Present[index] = true;
  chunk.Resources[index] = resourceInfo;
}

bool TileResourceMap::Contains(IntVec2 position) const {
  const Chunk* chunk = FindChunk(position);
  return chunk && chunk->Present[LocalIndex(position)];
}

bool TileResourceMap::TryGet(IntVec2 position, TileResourceInfo& resourceInfo) const {
  const Chunk* chunk = FindChunk(position);
  const bool found = chunk && chunk->Present[LocalIndex(position)];
  resourceInfo = found ? chunk->Resources[LocalIndex(position)] : TileResourceInfo{};
  return found;
}

} // namespace Gameplay
