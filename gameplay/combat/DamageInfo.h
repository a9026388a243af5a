#pragma once

namespace Engine {
class Transform;
}

namespace Gameplay {

// One hit as the collision manager hands it to a victim.
struct DamageInfo {
  // The root of the attacking unit (a projectile's own root for projectile hits).
  Engine::Transform* Origin = nullptr;
  // Damage before the victim's own reduction.
  float DamagePoints = 0.0f;
};

} // namespace Gameplay
