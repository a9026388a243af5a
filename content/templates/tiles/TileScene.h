#pragma once
#include "gameplay/cave/IntVec2.h"

#include <span>

namespace Gameplay {
class TileManager;
}

namespace Kiv::Config {
class ConfigRegistry;
}

namespace Content {

// Hands the tile manager its configuration: the tile kinds, the deposit kinds, the pick-up kinds
// and its settings.
void ConfigureTileManager(Gameplay::TileManager& manager, const Kiv::Config::ConfigRegistry& assets);
// The gameplay scene's tile objects: the tile manager with its configuration, and the
// PrePopulatedTiles marker with one child per cell that starts open (the start area, for
// instance). Bind the manager under its own class in the scene's AutoBinder.
Gameplay::TileManager& AddTileManager(const Kiv::Config::ConfigRegistry& assets,
                                      std::span<const Gameplay::IntVec2> openCells);

} // namespace Content
