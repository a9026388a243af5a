#pragma once
#include "lib/config/ConfigRegistry.h"

namespace Gameplay {
struct ProjectileSettings;
}

namespace Content {

// One projectile kind's flight from the object r, keeping p's values for absent fields.
void ReadProjectile(const Kiv::Config::ConfigReader& r, Gameplay::ProjectileSettings& p);

// Reads weapons.json: the turret's weapon (WeaponSettings "turret") and its projectile
// (ProjectileSettings "turretProjectile").
void ReadWeapons(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry);

} // namespace Content
