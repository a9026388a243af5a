#pragma once
#include "lib/config/ConfigRegistry.h"

namespace Content {

// Reads hero.json into the hero (HeroData "hero") and its jetpack hum (JetpackSettings "hero").
// Needs the stats.
void ReadHero(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry);

} // namespace Content
