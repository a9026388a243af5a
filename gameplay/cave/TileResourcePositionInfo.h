#pragma once
#include "gameplay/cave/IntVec2.h"

#include <cstdint>

namespace Gameplay {

// One planned deposit.
struct TileResourcePositionInfo {
  IntVec2 Position;
  int32_t RoomIndex = 0;
};

} // namespace Gameplay
