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
  // Tiles only objectives place (marked blocks), never a room's kind. Objective tile k has
  // tile type -(k + 1): rooms write their index, 1 and up, so the two never meet.
  std::vector<std::string> objectiveTiles;
  std::string unbreakableTile;
  std::string unknownTile;
  // HP of a tile of the first kind.
  float startHp = 3.0f;

  const std::vector<std::string>& Tiles() const { return tiles; }
  const std::vector<std::string>& ObjectiveTiles() const { return objectiveTiles; }
  const std::string& UnbreakableTile() const { return unbreakableTile; }
  const std::string& UnknownTile() const { return unknownTile; }
  float StartHp() const { return startHp; }
  // Position of the first entry naming that template, or -1.
  int32_t GetTileIndex(const Engine::Template& tileTemplate) const;
  // The tile type of the objective tile of that name, or 0 when it is none.
  int32_t GetObjectiveTileType(std::string_view name) const;
};

} // namespace Gameplay
