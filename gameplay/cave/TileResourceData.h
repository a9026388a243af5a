#pragma once
#include <string>
#include <string_view>

namespace Gameplay {

// One deposit kind (configuration). Both references are names: the template registry and the
// pick-up configuration resolve them.
struct TileResourceData {
  static constexpr std::string_view AssetKind = "tile resource";

  std::string name;
  // Template of the deposit visual placed inside a live tile.
  std::string tileResourceTemplate;
  // What breaking the deposit releases.
  std::string pickUpData;

  const std::string& TileResourceTemplate() const { return tileResourceTemplate; }
  const std::string& PickUpData() const { return pickUpData; }
};

} // namespace Gameplay
