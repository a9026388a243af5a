#pragma once
#include "lib/config/ConfigRegistry.h"

#include <array>
#include <string_view>

namespace Content {

// The enemy templates, each a different mix of behaviours with a look of its own.
namespace EnemyTemplateNames {
inline constexpr const char* Walker = "WalkerEnemy";     // marches at the camp, freezes when hit
inline constexpr const char* Flier = "FlierEnemy";       // flies at the camp and shoots it
inline constexpr const char* Faller = "FallerEnemy";     // drops from the sky onto the camp
inline constexpr const char* Kamikaze = "KamikazeEnemy"; // rushes the camp and dies of its hit
inline constexpr std::array<const char*, 4> All{Walker, Flier, Faller, Kamikaze};
} // namespace EnemyTemplateNames

// Where enemies enter: far out on the battlefield on both sides of the camp, on the ground or
// high above it, and the sky over the camp.
namespace SpawnAreaTypeNames {
inline constexpr const char* Battlefield = "Battlefield";
inline constexpr const char* BattlefieldAir = "BattlefieldAir";
inline constexpr const char* Sky = "Sky";
inline constexpr std::array<const char*, 3> All{Battlefield, BattlefieldAir, Sky};
} // namespace SpawnAreaTypeNames

// An enemy template as configuration names it, known before the templates are registered.
struct EnemyTemplateName {
  static constexpr std::string_view AssetKind = "enemy template";
};

// Adds the enemy template names and the spawn area types that enemies.json may name.
void AddEnemyNames(Kiv::Config::ConfigRegistry& registry);

} // namespace Content
