#pragma once
#include "engine/core/RandomStream.h"
#include "gameplay/cave/IntVec2.h"
#include "gameplay/cave/OrderedCellSet.h"

#include <cstdint>
#include <vector>

namespace Gameplay {

class Map;
class RoomMap;

// Splits the carved cells into rooms of random size, breadth first from the start cell (0, 0).
// A room's index is one more than the smallest index among the rooms touching its first cell,
// so indices grow with the distance from the start. Keeps its buffers between runs.
class RoomFlooder {
public:
  static constexpr int32_t MaxPasses = 20000;

  // roomSize: sizes are drawn in [roomSize.x, roomSize.y). Draws only from random.
  void Flood(Map& map, RoomMap& roomMap, IntVec2 roomSize, Engine::RandomStream& random);

private:
  // Smallest non-zero tile type among the four neighbours, 0 when none has one.
  int32_t LowestAdjacentTileType(IntVec2 cell) const;
  int32_t GetAdjacentTileIndex(IntVec2 origin) const;
  void FloodRoom(IntVec2 origin, int32_t index, int32_t size, Engine::RandomStream& random);
  void SetTileType(IntVec2 cell, int32_t tileType);
  void OpenNeighbours(IntVec2 cell);

  Map* _map = nullptr;
  RoomMap* _roomMap = nullptr;
  std::vector<IntVec2> _bufferPosition;
  OrderedCellSet _opened;
};

} // namespace Gameplay
