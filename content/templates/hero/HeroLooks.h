#pragma once
// The hero's and its load's pictures. Kept apart from the physics-side builders: the render
// and physics headers both define Engine::Bounds, so no file includes both.
#include <glm/vec3.hpp>

namespace Engine {
class GameObject;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Transform;
} // namespace Engine

namespace Content {

struct GemLook;

struct HeroModelParts {
  Engine::Transform* Model = nullptr; // turned and leaned as the hero flies
  Engine::MeshRenderer* Mouth = nullptr;
  Engine::MeshRenderer* Body = nullptr;
  Engine::ParticleSystem* Sweat = nullptr;
  Engine::ParticleSystem* GrabBurst = nullptr;
  Engine::ParticleSystem* DropBurst = nullptr;
};

// A friendly driller about 0.9 units tall: suit, visor and mouth towards the camera, a
// jetpack with two flaming nozzles on the back.
HeroModelParts AddHeroModel(Engine::GameObject& root);
// The drill's cone, pointing along +y of the returned transform.
Engine::Transform* AddDrillBit(Engine::GameObject& drill);
// Returns the gem's own transform (punched when grabbed, so the collider keeps its size).
Engine::Transform* AddGemLook(Engine::GameObject& root, const GemLook& look);
Engine::LineRenderer* AddRopeLook(Engine::GameObject& root);
// A flat glowing pad of that size on the root's origin; returns the delivery sparkle, inactive.
Engine::GameObject* AddDropPadLook(Engine::GameObject& root, const glm::vec3& size);

} // namespace Content
