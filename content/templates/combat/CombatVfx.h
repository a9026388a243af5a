#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

// The flash at the turret's muzzle on each volley.
void BuildMuzzleFlash(Engine::GameObject& root);
// The sparks where a projectile hits.
void BuildImpactSparks(Engine::GameObject& root);

} // namespace Content
