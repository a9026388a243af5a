#pragma once
#include "lib/config/ConfigRegistry.h"

namespace Content {

// Reads camp.json into the camp (CampData "camp") and its upgrades' provider identity
// (UpgradeTypeData "camp"), and its repair: "repair": {"cost": 10, "currency": "copper",
// "value": 25}. Needs the stats and the currencies.
void ReadCamp(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry);

} // namespace Content
