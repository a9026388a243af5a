#pragma once
#include "lib/config/ConfigRegistry.h"

namespace Content {

// Reads hero.json into the hero (HeroData "hero", its upgrades' provider identity UpgradeTypeData
// "hero") and its jetpack hum (JetpackSettings "hero"). Needs the stats and the currencies.
void ReadHero(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry);

} // namespace Content
