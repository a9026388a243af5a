#pragma once
#include "lib/config/ConfigRegistry.h"

namespace Content {

// Reads objectives.json into the objective list (ObjectiveConfigData "objectives"); each entry
// is also an objective asset of its own name, for the chapters to name. An entry's "kind" is
// one of BreakTile, ReachDepth, TileCount, TileResource, Time and WaveCount.
void ReadObjectives(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry);

} // namespace Content
