#pragma once
#include "lib/config/ConfigRegistry.h"

namespace Content {

// The camp's two upgrade areas at their places of the camp layout: the rig's shop (the hero's
// upgrades, bound as "DigUpgradeArea") and the camp's armoury (the camp's upgrades and its
// repair, "ProtectUpgradeArea"). Each is a booth with a glowing floor pad over a trigger that
// only the hero reaches.
void BuildUpgradeAreas(const Kiv::Config::ConfigRegistry& assets);

} // namespace Content
