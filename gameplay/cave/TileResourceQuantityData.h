#pragma once
#include "gameplay/cave/TileResourceData.h"
#include "lib/toolbox/IncrementalProgressionData.h"

namespace Gameplay {

// How large one kind's deposits are, by room index (configuration).
struct TileResourceQuantityData {
  const Gameplay::TileResourceData* tileResourceData = nullptr;
  float startQuantity = 1.0f;
  Kiv::Data::IncrementalProgressionData maxExtraPerDepth;

  const Gameplay::TileResourceData* TileResourceData() const { return tileResourceData; }
  float StartQuantity() const { return startQuantity; }
  const Kiv::Data::IncrementalProgressionData& MaxExtraPerDepth() const { return maxExtraPerDepth; }
};

} // namespace Gameplay
