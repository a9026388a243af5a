#pragma once
#include "gameplay/cave/IntVec2.h"
#include "gameplay/cave/TileResourceConfigData.h"
#include "gameplay/cave/TileResourceGenData.h"
#include "gameplay/cave/TileResourceQuantityData.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Gameplay {

// How the cave generator carves and fills a cave (configuration: cave.json's generator and deposit
// tables). These are the only defaults: the reader starts from them.
struct CaveGeneratorSettings {
  static constexpr std::string_view AssetKind = "cave generator settings";

  // Builds the debug overlay's labels with every cave; the overlay shows them while set.
  bool debugEnabled = false;
  int32_t verticalWalkCount = 10;
  int32_t centerWalkCount = 30;
  int32_t topWalkCount = 20;
  // Room sizes in [x, y).
  IntVec2 roomSize{10, 30};
  // Deposit clusters per room in [x, y).
  IntVec2 minMaxTileResourceChunkPerRoom{0, 2};
  // Extra deposits around each cluster's seed in [x, y).
  IntVec2 minMaxTileResourcePerChunk{0, 3};
  std::vector<TileResourceGenData> tileResourceGenDataList;
  std::vector<TileResourceQuantityData> tileResourceQuantity;
  const TileResourceConfigData* tileResourceConfigData = nullptr;
};

} // namespace Gameplay
