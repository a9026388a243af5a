#pragma once

namespace Content {

// Template names of the enemies' effects and projectile; the enemies' own are in EnemyNames.h.
namespace EnemyEffectNames {
inline constexpr const char* DeathBurstVfx = "EnemyDeathBurstVfx";
inline constexpr const char* SpawnVfx = "EnemySpawnVfx";
inline constexpr const char* Projectile = "EnemyProjectile";
} // namespace EnemyEffectNames

// Registers the four enemy templates, tuned from the kinds of enemies.json that name them, the
// flier's projectile and the enemies' effects. Enemies' bodies go on the "Unit" layer, which
// touches only itself: the palisade stops them and they jostle each other, while the hero,
// tiles and pick-ups pass them by. Call after the configuration is loaded.
void RegisterEnemyTemplates();

} // namespace Content
