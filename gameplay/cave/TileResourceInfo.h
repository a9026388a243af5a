#pragma once
#include <cstdint>

namespace Gameplay {

// A deposit in one cell.
struct TileResourceInfo {
  // Index into TileResourceConfigData::TileResources().
  int32_t ResourceIndex = 0;
  int32_t Quantity = 0;

  bool operator==(const TileResourceInfo&) const = default;
};

} // namespace Gameplay
