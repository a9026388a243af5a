/*
 * Appends rooms and tracks the deepest row, read before the room is moved from.
 */
#include "gameplay/cave/RoomMap.h"

#include <algorithm>

namespace Gameplay {

void RoomMap::AddRoom(RoomInfo roomInfo) {
  _maxDepth = std::min(_maxDepth, roomInfo.GetMaxDepth());
  _roomInfos.push_back(std::move(roomInfo));
}

} // namespace Gameplay
