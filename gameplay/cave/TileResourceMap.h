#pragma once
#include "gameplay/cave/IntVec2.h"
#include "gameplay/cave/TileResourceInfo.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <unordered_map>

namespace Gameplay {

// The cave's resource deposits, at most one per cell. Stored in the map's 16 x 16 chunks so
// that filling a cave allocates per chunk, not per deposit.
class TileResourceMap {
public:
  // Inserts or overwrites.
  void SetAt(const TileResourceInfo& resourceInfo, IntVec2 position);
  bool Contains(IntVec2 position) const;
  // False with (0, 0) when the cell holds no deposit.
  bool TryGet(IntVec2 position, TileResourceInfo& resourceInfo) const;
  size_t Count() const { return _count; }

private:
  static constexpr size_t CellsPerChunk = 256;
  struct Chunk {
    std::array<TileResourceInfo, CellsPerChunk> Resources{};
    std::bitset<CellsPerChunk> Present;
  };
  static size_t LocalIndex(IntVec2 position);
  const Chunk* FindChunk(IntVec2 position) const;

  std::unordered_map<IntVec2, Chunk> _chunks;
  size_t _count = 0;
};

} // namespace Gameplay
