#pragma once
#include "gameplay/cave/IntVec2.h"

#include <cstdint>
#include <vector>

namespace Gameplay {

// One room of the cave: its index (distance from the start) and its cells in fill order.
class RoomInfo {
public:
  RoomInfo(int32_t roomIndex, std::vector<IntVec2> positions)
      : _roomIndex(roomIndex), _positions(std::move(positions)) {}

  int32_t RoomIndex() const { return _roomIndex; }
  const std::vector<IntVec2>& Positions() const { return _positions; }

  // The lowest row (smallest y), never above 0: an empty room gives 0.
  int32_t GetMaxDepth() const;
  // The highest row (largest y); an empty room gives -2147483647.
  int32_t GetMinDepth() const;

private:
  int32_t _roomIndex;
  std::vector<IntVec2> _positions;
};

} // namespace Gameplay
