#pragma once
#include "gameplay/cave/TileResourceData.h"
#include "lib/toolbox/LootTableData.h"

#include <cstdint>

namespace Gameplay {

// Which deposit kinds rooms draw from, from a room index on (configuration).
struct TileResourceGenData {
  Kiv::Data::LootTableData<TileResourceData> tileResources;
  // Compared with room indices: this entry serves rooms from this index on.
  int32_t startDepth = 1;

  const Kiv::Data::LootTableData<TileResourceData>& TileResources() const { return tileResources; }
  int32_t StartDepth() const { return startDepth; }
};

} // namespace Gameplay
