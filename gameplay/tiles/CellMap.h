#pragma once
#include "gameplay/cave/IntRect.h"
#include "gameplay/cave/IntVec2.h"
#include "gameplay/cave/Map.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <unordered_map>

namespace Gameplay {

template <typename Chunks> void ReserveChunks(Chunks& chunks, const IntRect& cells) {
  const IntVec2 min = Map::ToChunkCoordinate(cells.Min());
  const IntVec2 max = Map::ToChunkCoordinate(cells.Max());
  chunks.reserve(static_cast<size_t>((max.x - min.x + 1) * (max.y - min.y + 1)));
  for (int32_t y = min.y; y <= max.y; ++y)
    for (int32_t x = min.x; x <= max.x; ++x) (void)chunks[IntVec2{x, y}];
}

// A value per cell, stored in the map's 16 x 16 chunks: digging through a region allocates
// once per chunk, never per cell.
template <typename T> class CellMap {
public:
  // Null when the cell holds nothing.
  T* Find(IntVec2 cell) {
    auto it = _chunks.find(Map::ToChunkCoordinate(cell));
    if (it == _chunks.end()) return nullptr;
    const size_t i = Index(cell);
    return it->second.Present[i] ? &it->second.Values[i] : nullptr;
  }
  const T* Find(IntVec2 cell) const { return const_cast<CellMap*>(this)->Find(cell); }
  bool Contains(IntVec2 cell) const { return Find(cell) != nullptr; }

  // Inserts or overwrites.
  T& Set(IntVec2 cell, const T& value) {
    Chunk& chunk = _chunks[Map::ToChunkCoordinate(cell)];
    const size_t i = Index(cell);
    if (!chunk.Present[i]) ++_count;
    chunk.Present[i] = true;
    return chunk.Values[i] = value;
  }

  // False when the cell held nothing.
  bool Remove(IntVec2 cell) {
    auto it = _chunks.find(Map::ToChunkCoordinate(cell));
    if (it == _chunks.end() || !it->second.Present[Index(cell)]) return false;
    it->second.Present[Index(cell)] = false;
    it->second.Values[Index(cell)] = T{};
    --_count;
    return true;
  }

  size_t Count() const { return _count; }

  // Makes the chunks over cells now, so later writes inside them never allocate.
  void Reserve(const IntRect& cells) { ReserveChunks(_chunks, cells); }

private:
  static constexpr size_t CellsPerChunk = Map::ChunkSize * Map::ChunkSize;
  struct Chunk {
    std::array<T, CellsPerChunk> Values{};
    std::bitset<CellsPerChunk> Present;
  };
  static size_t Index(IntVec2 cell) {
    const IntVec2 local = Map::ToLocalPosition(cell);
    return static_cast<size_t>(local.y * Map::ChunkSize + local.x);
  }

  std::unordered_map<IntVec2, Chunk> _chunks;
  size_t _count = 0;
};

// Cells by membership only, in the same chunks.
class CellSet {
public:
  bool Contains(IntVec2 cell) const {
    auto it = _chunks.find(Map::ToChunkCoordinate(cell));
    return it != _chunks.end() && it->second[Index(cell)];
  }
  void Add(IntVec2 cell) {
    auto bit = _chunks[Map::ToChunkCoordinate(cell)][Index(cell)];
    if (!bit) ++_count;
    bit = true;
  }
  size_t Count() const { return _count; }

  // Makes the chunks over cells now, so later additions inside them never allocate.
  void Reserve(const IntRect& cells) { ReserveChunks(_chunks, cells); }

private:
  static size_t Index(IntVec2 cell) {
    const IntVec2 local = Map::ToLocalPosition(cell);
    return static_cast<size_t>(local.y * Map::ChunkSize + local.x);
  }

  std::unordered_map<IntVec2, std::bitset<Map::ChunkSize * Map::ChunkSize>> _chunks;
  size_t _count = 0;
};

} // namespace Gameplay
