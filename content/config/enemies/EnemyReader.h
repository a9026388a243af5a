#pragma once
#include "lib/config/ConfigRegistry.h"

namespace Content {

// Reads enemies.json: every enemy kind (EnemyData by its name) and the projectile that enemies
// shoot (ProjectileSettings "enemyProjectile"). A template serves one kind at most.
void ReadEnemies(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry);

} // namespace Content
