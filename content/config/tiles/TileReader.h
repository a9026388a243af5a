#pragma once
#include "lib/config/ConfigRegistry.h"

namespace Content {

// Reads tiles.json into the tile kinds (TileConfigData "tiles"), the tile manager's settings
// (TileManagerSettings "tiles") and the drill's (DrillSettings "tiles"). Needs the tile template
// names.
void ReadTiles(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry);

} // namespace Content
