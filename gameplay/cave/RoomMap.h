#pragma once
#include "gameplay/cave/RoomInfo.h"

#include <cstdint>
#include <vector>

namespace Gameplay {

// The cave's rooms in creation order.
class RoomMap {
public:
  void AddRoom(RoomInfo roomInfo);

  const std::vector<RoomInfo>& RoomInfos() const { return _roomInfos; }
  // The deepest row reached by any room (0 or below).
  int32_t MaxDepth() const { return _maxDepth; }

private:
  std::vector<RoomInfo> _roomInfos;
  int32_t _maxDepth = 0;
};

} // namespace Gameplay
