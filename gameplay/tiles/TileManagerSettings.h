#pragma once
#include <cstdint>
#include <string_view>

namespace Gameplay {

// What the tile manager shows around the hero (configuration: tiles.json).
struct TileManagerSettings {
  static constexpr std::string_view AssetKind = "tile manager settings";

  // Unrevealed cells wear the fog cover.
  bool unknownTileEnabled = true;
  int32_t visibleAreaWidth = 15;
  int32_t visibleAreaHeight = 11;
};

} // namespace Gameplay
