#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Template;
}

namespace Gameplay {

// The tile templates and base HP (configuration). Templates are named: the registry resolves
// them when the tile manager starts, since configuration loads before templates exist.
struct TileConfigData {
  static constexpr std::string_view AssetKind = "tile configuration";

  // The breakable tile kinds; tile type k uses entry (k - 1) mod count.
  std::vector<std::string> tiles;
  std::string unbreakableTile;
  std::string unknownTile;
  // HP of a tile of the first kind.
  float startHp = 3.0f;

  const std::vector<std::string>& Tiles() const { return tiles; }
  const std::string& UnbreakableTile() const { return unbreakableTile; }
  const std::string& UnknownTile() const { return unknownTile; }
  float StartHp() const { return startHp; }
  // Position of the first entry naming that template, or -1.
  int32_t GetTileIndex(const Engine::Template& tileTemplate) const;
};

} // namespace Gameplay
