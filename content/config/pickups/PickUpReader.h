#pragma once
#include "lib/config/ConfigRegistry.h"

namespace Content {

// Reads pickups.json into the pick-up kinds and payouts (PickUpConfigData "pickups", each
// PickUpData by name) and the pick-up body (PickUpBodySettings "pickups"). Needs the currencies,
// the power-ups and the pick-up template names.
void ReadPickUps(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry);

} // namespace Content
