/*
 * Scans a room's cells for the two extreme rows; a deeper row has a smaller y, hence min for the
 * maximum depth.
 */
#include "gameplay/cave/RoomInfo.h"

#include <algorithm>

namespace Gameplay {

int32_t RoomInfo::GetMaxDepth() const {
  int32_t depth = 0;
  for (IntVec2 p : _positions) depth = std::min(depth, p.y);
  return depth;
}

int32_t RoomInfo::GetMinDepth() const {
  int32_t depth = -2147483647;
  for (IntVec2 p : _positions) depth = std::max(depth, p.y);
  return depth;
}

} // namespace Gameplay
