/*
 * Overwrites weapon and projectile settings in place. Each field's current value is passed in as
 * its fallback, so absent fields keep what the object held before.
 */
#include "content/config/combat/WeaponReader.h"

#include "gameplay/combat/ProjectileSettings.h"
#include "gameplay/combat/WeaponSettings.h"

namespace Content {

using Kiv::Config::ConfigReader;
using Kiv::Config::Range;

namespace {
// Fire rate and magazine size have minimums above zero, while a reload time of 0 is accepted.
void ReadWeapon(const ConfigReader& r, Gameplay::WeaponSettings& w) {
  w.fireRate = r.Field("fireRate", w.fireRate, Range<float>::Between(0.01f, 60.0f));
  w.magazineSize = r.Field("magazineSize", w.magazineSize, Range<int32_t>::Between(1, 10000));
  w.reloadTime = r.Field("reloadTime", w.reloadTime, Range<float>::Between(0.0f, 60.0f));
}
} // namespace

// Shared with the enemy reader, so a changed range here applies to enemy projectiles as well as
// the turret's.
void ReadProjectile(const ConfigReader& r, Gameplay::ProjectileSettings& p) {
  p.speed = r.Field("speed", p.speed, Range<float>::Between(0.0f, 1000.0f));
  p.lifetime = r.Field("lifetime", p.lifetime, Range<float>::Between(0.0f, 600.0f));
  p.groundLevel = r.Field("groundLevel", p.groundLevel, Range<float>::Between(-100000.0f, 100000.0f));
  p.velocityDamping = r.Field("velocityDamping", p.velocityDamping, Range<float>::Between(0.0f, 100.0f));
}

void ReadWeapons(const ConfigReader& r, Kiv::Config::ConfigRegistry& registry) {
  ReadWeapon(r.Child("turret"), registry.Emplace<Gameplay::WeaponSettings>("turret"));
  ReadProjectile(r.Child("turretProjectile"), registry.Emplace<Gameplay::ProjectileSettings>("turretProjectile"));
}

} // namespace Content
