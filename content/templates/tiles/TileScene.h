#pragma once
#include "gameplay/cave/IntVec2.h"

#include <span>

namespace Gameplay {
class TileManager;
}

namespace Content {

struct GameConfig;

// The gameplay scene's tile objects: the tile manager with its configuration, and the
// PrePopulatedTiles marker with one child per cell that starts open (the start area, for
// instance). Bind the manager under its own class in the scene's AutoBinder.
Gameplay::TileManager& AddTileManager(const GameConfig& config, std::span<const Gameplay::IntVec2> openCells);

} // namespace Content
