#pragma once
#include "gameplay/cave/IntRect.h"
#include "gameplay/cave/IntVec2.h"
#include "gameplay/cave/TileInfo.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace Gameplay {

// The cave's cells, stored in 16 x 16 chunks created on first write and never removed, so the
// map can grow in any direction (deeper rows are negative).
class Map {
public:
  static constexpr int32_t ChunkSize = 16;

  class Chunk {
  public:
    const TileInfo& Get(IntVec2 local) const { return _tileGrid[Index(local)]; }
    void Set(IntVec2 local, const TileInfo& tileInfo) { _tileGrid[Index(local)] = tileInfo; }

  private:
    int32_t Index(IntVec2 local) const { return _bounds.IndexOf(local); }
    IntRect _bounds{0, 0, ChunkSize, ChunkSize};
    std::array<TileInfo, ChunkSize * ChunkSize> _tileGrid{};
  };

  // Rounds towards negative infinity: cell (-1, -1) is in chunk (-1, -1).
  static constexpr IntVec2 ToChunkCoordinate(IntVec2 cell) { return {cell.x >> 4, cell.y >> 4}; }
  // Each component in 0..15.
  static constexpr IntVec2 ToLocalPosition(IntVec2 cell) {
    return {cell.x & (ChunkSize - 1), cell.y & (ChunkSize - 1)};
  }

  void SetAt(const TileInfo& tileInfo, IntVec2 position);
  // False with the default TileInfo when the cell's chunk does not exist; a never-written cell
  // of an existing chunk reads as the default.
  bool TryGet(IntVec2 position, TileInfo& tileInfo) const;
  // The chunk must exist (check Contains first); throws std::out_of_range otherwise.
  const TileInfo& Get(IntVec2 position) const;
  // The chunk exists and the cell is walkable or has a tile type.
  bool Contains(IntVec2 position) const;

  int32_t WalkableCount() const { return _walkableCount; }
  // Union of every cell ever written, starting as the single cell (0, 0); it only grows.
  const IntRect& Bounds() const { return _bounds; }
  bool HasChunk(IntVec2 chunkCoordinate) const { return _chunks.contains(chunkCoordinate); }
  size_t ChunkCount() const { return _chunks.size(); }

private:
  const TileInfo* Find(IntVec2 position) const;

  std::unordered_map<IntVec2, Chunk> _chunks;
  IntRect _bounds = IntRect::Zero;
  // Only the number of walkable cells is ever asked, so a count replaces a set of cells.
  int32_t _walkableCount = 0;
};

} // namespace Gameplay
