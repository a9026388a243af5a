#pragma once

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Kiv::Audio {
class AudioData;
}

namespace Content {

// The parts of the turret's model its components drive.
struct TurretLooks {
  Engine::GameObject* Weapon = nullptr; // turns to aim
  Engine::Transform* Barrel = nullptr;  // recoils
  Engine::Transform* Muzzle = nullptr;  // where projectiles and the flash start
};

// A pedestal with a turning head and its barrel under root.
TurretLooks AddTurretLooks(Engine::GameObject& root);
// A glowing slug of the given radius with a short trail.
void AddProjectileLooks(Engine::GameObject& root, float radius);
// The turret's shot, made once from the synthesised clip library.
Kiv::Audio::AudioData& ShotSound();

} // namespace Content
