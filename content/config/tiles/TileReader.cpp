/*
 * Splits one JSON file into three settings objects: tile kinds, tile manager and drill. All are
 * registered as "tiles", which works because the registry is asked by type as well as by name. The
 * tile names in both lists are checked against the known templates but stored as plain strings.
 */
#include "content/config/tiles/TileReader.h"

#include "content/templates/tiles/TileTemplates.h"
#include "gameplay/tiles/DrillSettings.h"
#include "gameplay/tiles/TileConfigData.h"
#include "gameplay/tiles/TileManagerSettings.h"

#include <fmt/format.h>

namespace Content {

using Kiv::Config::Range;

void ReadTiles(const Kiv::Config::ConfigReader& r, Kiv::Config::ConfigRegistry& registry) {
  Gameplay::TileConfigData& tiles = registry.Emplace<Gameplay::TileConfigData>("tiles");
  tiles.tiles = r.List<std::string>("tiles");
  // An empty list is replaced before the check below, so the default name is checked too and at
  // least one kind remains.
  if (tiles.tiles.empty()) tiles.tiles = {"SandstoneTile"};
  // The index goes into the field name, so a bad third entry is reported as tiles[2].
  for (size_t i = 0; i < tiles.tiles.size(); ++i)
    registry.Resolve<TileKindTemplateName>(r, fmt::format("tiles[{}]", i), tiles.tiles[i]);
  tiles.objectiveTiles = r.List<std::string>("objectiveTiles");
  for (size_t i = 0; i < tiles.objectiveTiles.size(); ++i)
    registry.Resolve<TileKindTemplateName>(r, fmt::format("objectiveTiles[{}]", i), tiles.objectiveTiles[i]);
  tiles.unbreakableTile = r.Field<std::string>("unbreakableTile", TileTemplateNames::UnbreakableTile);
  tiles.unknownTile = r.Field<std::string>("unknownTile", TileTemplateNames::UnknownTile);
  tiles.startHp = r.Field("startHp", tiles.startHp, Range<float>::Between(0.01f, 100000.0f));

  auto& manager = registry.Emplace<Gameplay::TileManagerSettings>("tiles");
  // One range serves both sides of the visible area.
  const auto area = Range<int>::Between(0, 199);
  manager.unknownTileEnabled = r.Field("unknownTileEnabled", manager.unknownTileEnabled);
  manager.visibleAreaWidth = r.Field("visibleAreaWidth", manager.visibleAreaWidth, area);
  manager.visibleAreaHeight = r.Field("visibleAreaHeight", manager.visibleAreaHeight, area);

  auto& drill = registry.Emplace<Gameplay::DrillSettings>("tiles");
  drill.distance = r.Child("drill").Field("distance", drill.distance, Range<float>::Between(0.0f, 5.0f));
}

} // namespace Content
