#pragma once
#include "lib/config/ConfigRegistry.h"

#include <string_view>

namespace Content {

// Template names that configuration refers to.
namespace TileTemplateNames {
inline constexpr const char* UnbreakableTile = "UnbreakableTile";
inline constexpr const char* UnknownTile = "UnknownTile";
inline constexpr const char* TileBreakVfx = "TileBreakVfx";
inline constexpr const char* DrillHitVfx = "DrillHitVfx";
} // namespace TileTemplateNames

// Registers the cave's templates: the breakable tile kinds ("SandstoneTile", "ClayTile",
// "LimestoneTile", "GraniteTile", "SlateTile", "BasaltTile", warm and light near the surface,
// darker and cooler deeper), the deposits ("CopperDeposit", "IronDeposit", "GoldDeposit",
// "CrystalDeposit"), the break-tile objective's "MarkedTile", the wall, the fog cover and the break burst. Also names
// the "Tile" and "Drill" physics layers. Call before the gameplay scene loads.
void RegisterTileTemplates();
// A breakable tile kind's template as configuration names it (known before it is registered).
struct TileKindTemplateName {
  static constexpr std::string_view AssetKind = "tile template";
};
// Adds the name of every breakable tile kind RegisterTileTemplates makes.
void AddTileKindTemplateNames(Kiv::Config::ConfigRegistry& registry);

} // namespace Content
