#pragma once
#include "lib/config/ConfigRegistry.h"

namespace Content {

// Reads cave.json into the map sizes (MapData "0", "1", ...), the deposit kinds
// (TileResourceConfigData "cave", each TileResourceData by name) and the generator's settings
// (CaveGeneratorSettings "cave"). Deposits name pick-up kinds: read after pickups.json.
void ReadCave(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry);

} // namespace Content
