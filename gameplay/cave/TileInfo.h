#pragma once
#include <cstdint>
#include <optional>

namespace Gameplay {

// One cell of the cave map.
struct TileInfo {
  // The cell belongs to the carved cave.
  bool CanWalk = false;
  // 0 until assigned; the generator writes the room index (1 and up), the tile manager reads
  // it as a 1-based tile kind.
  int32_t TileType = 0;
  // Starting hit points instead of the computed ones.
  std::optional<float> HpOverride;

  bool operator==(const TileInfo&) const = default;
};

} // namespace Gameplay
