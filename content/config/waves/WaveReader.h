#pragma once
#include "lib/config/ConfigRegistry.h"

namespace Content {

// Reads waves.json into the wave tuning (WaveConfigData "waves"). Every enemy table names
// enemy kinds read before it and holds at least one entry; there is at least one wave.
void ReadWaves(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry);

} // namespace Content
