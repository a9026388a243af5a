#pragma once
#include "lib/config/ConfigRegistry.h"

namespace Content {

// Reads powerups.json into the power-up configuration (PowerUpConfigData "powerups", each
// PowerUpData by name). Needs the power-up template names.
void ReadPowerUps(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry);

} // namespace Content
