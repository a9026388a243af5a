/*
 * Builds what is seen and heard of the turret and its shots. AddTurretLooks chains root, Weapon,
 * Barrel and Muzzle, so turning the head carries the barrel, and returns the three parts to be
 * driven. Materials and the shot sound are function statics, made on first use and shared by later
 * calls.
 */
#include "content/templates/combat/CombatLooks.h"

#include "content/templates/Looks.h"
#include "content/templates/TemplateSounds.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Meshes.h"
#include "engine/render/TrailRenderer.h"
#include "lib/audio/AudioData.h"

#include <memory>

namespace Content {
namespace {
using Engine::GameObject;

const std::shared_ptr<Engine::Material>& SlugMaterial() {
  static const auto material = Lit({1.0f, 0.85f, 0.4f, 1}, {1.0f, 0.7f, 0.25f, 1});
  return material;
}
} // namespace

TurretLooks AddTurretLooks(GameObject& root) {
  static const auto steel = Lit({0.42f, 0.47f, 0.55f, 1});
  static const auto dark = Lit({0.2f, 0.22f, 0.26f, 1});
  Engine::Transform& base = root.GetTransform();
  Box("TurretBase", &base, {0.0f, 0.3f, 0.0f}, {0.9f, 0.6f, 0.9f}, dark);
  // The moving parts are bare objects with the scaled boxes as their children. Scale is inherited,
  // so parenting to a box would stretch whatever hangs below it.
  GameObject* head = GameObject::Create("Weapon", &base);
  head->GetTransform().SetLocalPosition({0.0f, 0.85f, 0.0f});
  Box("TurretHead", &head->GetTransform(), {0.0f, 0.0f, 0.0f}, {0.6f, 0.45f, 0.7f}, steel);
  // The barrel is the recoiling part; its muzzle is a child so the flash follows the punch.
  GameObject* barrel = GameObject::Create("Barrel", &head->GetTransform());
  barrel->GetTransform().SetLocalPosition({0.0f, 0.05f, 0.35f});
  // The tube is 0.9 long and centred at 0.45, so it runs from the barrel's origin to 0.9, and the
  // muzzle at 0.95 sits just clear of its end.
  Box("BarrelTube", &barrel->GetTransform(), {0.0f, 0.0f, 0.45f}, {0.16f, 0.16f, 0.9f}, dark);
  GameObject* muzzle = GameObject::Create("Muzzle", &barrel->GetTransform());
  muzzle->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.95f});
  return {head, &barrel->GetTransform(), &muzzle->GetTransform()};
}

void AddProjectileLooks(GameObject& root, float radius) {
  Box("Slug", &root.GetTransform(), {0.0f, 0.0f, 0.0f}, glm::vec3(2.0f * radius), SlugMaterial(),
      Engine::Meshes::Sphere());
  auto* trail = root.AddComponent<Engine::TrailRenderer>();
  trail->time = 0.08f;
  trail->minVertexDistance = 0.05f;
  trail->startWidth = 1.6f * radius;
  trail->endWidth = 0.0f;
  trail->startColor = {1.0f, 0.85f, 0.45f, 0.9f};
  trail->endColor = {1.0f, 0.5f, 0.2f, 0.0f};
  trail->maxPoints = 32;
}

Kiv::Audio::AudioData& ShotSound() {
  static Kiv::Audio::AudioData data("TurretShot");
  // A static, so that MakeSound runs once; calling it each time would add the clip to data again.
  static Kiv::Audio::AudioData& made = MakeSound(data, "shot", 0.45f, 0.92f, 1.08f);
  return made;
}

} // namespace Content
