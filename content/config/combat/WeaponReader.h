#pragma once
#include "lib/config/ConfigRegistry.h"

namespace Content {

// Reads weapons.json: the turret's weapon (WeaponSettings "turret") and its projectile
// (ProjectileSettings "turretProjectile").
void ReadWeapons(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry);

} // namespace Content
