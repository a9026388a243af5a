#pragma once
#include "lib/config/ConfigRegistry.h"

namespace Content {

// Reads gameplay.json into the run tuning (GameplayConfigData "gameplay").
void ReadGameplay(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry);

} // namespace Content
