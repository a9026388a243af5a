#pragma once
#include <glm/vec3.hpp>

namespace Engine {
class GameObject;
}

namespace Content {

// Template names of the camp's defence.
namespace CombatTemplateNames {
inline constexpr const char* CombatManagers = "CombatManagers";
inline constexpr const char* Turret = "Turret";
inline constexpr const char* TurretProjectile = "TurretProjectile";
inline constexpr const char* MuzzleFlashVfx = "MuzzleFlashVfx";
inline constexpr const char* ProjectileImpactVfx = "ProjectileImpactVfx";
} // namespace CombatTemplateNames

// Physics layers of the fight: units' bodies (enemies, the camp) go on "Unit", which is all the
// collision manager's queries see; projectiles fly on "Projectile".
namespace CombatLayerNames {
inline constexpr const char* Unit = "Unit";
inline constexpr const char* Projectile = "Projectile";
} // namespace CombatLayerNames

// Registers the collision and projectile managers, the turret with its weapon and view, the
// turret's projectile and their effects, and names the combat layers. Call after the
// configuration is loaded (the weapon and projectile read weapons.json), before the gameplay
// scene loads.
void RegisterCombatTemplates();

// The scene's DamageCollisionManager and ProjectileManager, bound in the injector (the
// projectile manager waits for the collision manager's binding).
Engine::GameObject& AddCombatManagers();

// The camp's turret at position, left inactive. Its trigger (the ShootController, on a child)
// is what the game mode manager switches on once the blend to the defend camera completes.
// The WeaponController is injected when the turret is first enabled, the ShootController when
// its child is; the scene binds the "DefendCamera" virtual camera and the "FpsCameraTarget"
// aim point.
Engine::GameObject& AddTurret(const glm::vec3& position);

} // namespace Content
