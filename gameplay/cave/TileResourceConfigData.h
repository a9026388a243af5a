#pragma once
#include "gameplay/cave/TileResourceData.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Gameplay {

// Every deposit kind, in the order that TileResourceInfo::ResourceIndex refers to.
struct TileResourceConfigData {
  static constexpr std::string_view AssetKind = "tile resource list";

  std::vector<TileResourceData> tileResources;

  const std::vector<TileResourceData>& TileResources() const { return tileResources; }
  // Position of that very asset (by identity), or -1.
  int32_t GetIndex(const TileResourceData* tileResourceData) const;
};

} // namespace Gameplay
