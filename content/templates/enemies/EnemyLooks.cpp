/*
 * Assembles the enemies' models, and the shot they fire, from scaled cubes, spheres and cones.
 * Each function hangs its parts straight under the given root, with the body centred on the root's
 * origin. Materials are function statics, so later enemies of a kind reuse those made for the
 * first. Only looks are added here; colliders and behaviour have to come from elsewhere.
 */
#include "content/templates/enemies/EnemyLooks.h"

#include "content/templates/Looks.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Meshes.h"
#include "engine/render/TrailRenderer.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Content {
namespace {
using Engine::GameObject;
using Engine::Meshes;

// Glowing eyes and cores read as enemies in both the daylight dig view and the turret view.
const std::shared_ptr<Engine::Material>& EyeGlow() {
  static const auto material = Lit({1.0f, 0.25f, 0.15f, 1}, {1.0f, 0.2f, 0.1f, 1});
  return material;
}

GameObject& Turned(GameObject& part, const glm::vec3& eulerRadians) {
  // The angles are radians about x, y and z, and replace the part's rotation rather than adding to
  // it.
  part.GetTransform().SetLocalRotation(glm::quat(eulerRadians));
  return part;
}
} // namespace

void AddWalkerLooks(GameObject& root) {
  static const auto rock = Lit({0.38f, 0.3f, 0.42f, 1});
  static const auto dark = Lit({0.22f, 0.17f, 0.25f, 1});
  Engine::Transform* t = &root.GetTransform();
  Box("Body", t, {0.0f, 0.0f, 0.0f}, {0.95f, 0.9f, 0.7f}, rock);
  Box("Head", t, {0.0f, 0.62f, 0.05f}, {0.55f, 0.45f, 0.5f}, rock);
  // The head's front face is at z = 0.05 + 0.25 = 0.3, so eyes centred there stand out by half
  // their depth, 0.02. The walker therefore faces +z.
  Box("EyeLeft", t, {-0.13f, 0.66f, 0.3f}, {0.1f, 0.08f, 0.04f}, EyeGlow());
  Box("EyeRight", t, {0.13f, 0.66f, 0.3f}, {0.1f, 0.08f, 0.04f}, EyeGlow());
  Box("ArmLeft", t, {-0.62f, -0.05f, 0.1f}, {0.28f, 0.8f, 0.3f}, dark);
  Box("ArmRight", t, {0.62f, -0.05f, 0.1f}, {0.28f, 0.8f, 0.3f}, dark);
  // The legs reach down to -0.65 - 0.225 = -0.875, which is how far the root must be above the
  // ground for the feet to touch it.
  Box("LegLeft", t, {-0.25f, -0.65f, 0.0f}, {0.3f, 0.45f, 0.35f}, dark);
  Box("LegRight", t, {0.25f, -0.65f, 0.0f}, {0.3f, 0.45f, 0.35f}, dark);
}

void AddFlierLooks(GameObject& root) {
  static const auto hide = Lit({0.18f, 0.22f, 0.3f, 1});
  static const auto wing = Lit({0.3f, 0.4f, 0.55f, 1}, {0.05f, 0.1f, 0.2f, 1});
  Engine::Transform* t = &root.GetTransform();
  Box("Body", t, {0.0f, 0.0f, 0.0f}, {0.75f, 0.6f, 0.75f}, hide, Meshes::Sphere());
  // Opposite turns about z mirror the wings. Each outer tip drops by about 0.4 * sin(0.35) = 0.14
  // and each inner end rises as much, close in against the body.
  Turned(Box("WingLeft", t, {-0.7f, 0.1f, 0.0f}, {0.8f, 0.06f, 0.5f}, wing), {0.0f, 0.0f, 0.35f});
  Turned(Box("WingRight", t, {0.7f, 0.1f, 0.0f}, {0.8f, 0.06f, 0.5f}, wing), {0.0f, 0.0f, -0.35f});
  Box("Eye", t, {0.0f, 0.05f, -0.34f}, {0.26f, 0.26f, 0.12f}, EyeGlow(), Meshes::Sphere());
  // The cone points up when unturned, as the faller's top spike does, so half a turn aims the
  // stinger down.
  Turned(Box("Stinger", t, {0.0f, -0.38f, 0.0f}, {0.18f, 0.3f, 0.18f}, hide, Meshes::Cone()),
         {0.0f, 0.0f, glm::pi<float>()});
}

void AddFallerLooks(GameObject& root) {
  static const auto crust = Lit({0.3f, 0.24f, 0.2f, 1});
  static const auto core = Lit({1.0f, 0.55f, 0.15f, 1}, {0.9f, 0.4f, 0.05f, 1});
  Engine::Transform* t = &root.GetTransform();
  Box("Core", t, {0.0f, 0.0f, 0.0f}, {0.8f, 0.8f, 0.8f}, core, Meshes::Sphere());
  // The crust is wider than the core but just as tall, and raised by 0.08. It covers the core's
  // top and sides, down to -0.32, and leaves the glow showing underneath, down to -0.4.
  Box("Crust", t, {0.0f, 0.08f, 0.0f}, {0.95f, 0.8f, 0.95f}, crust, Meshes::Sphere());
  const float h = glm::half_pi<float>();
  Box("SpikeTop", t, {0.0f, 0.6f, 0.0f}, {0.3f, 0.4f, 0.3f}, crust, Meshes::Cone());
  // A quarter turn lays each cone on its side with the tip pointing outwards: +h about z takes up
  // to -x, and -h about x takes up to -z. A wrong sign would point the spike into the crust.
  Turned(Box("SpikeLeft", t, {-0.55f, 0.1f, 0.0f}, {0.26f, 0.35f, 0.26f}, crust, Meshes::Cone()), {0, 0, h});
  Turned(Box("SpikeRight", t, {0.55f, 0.1f, 0.0f}, {0.26f, 0.35f, 0.26f}, crust, Meshes::Cone()), {0, 0, -h});
  Turned(Box("SpikeFront", t, {0.0f, 0.1f, -0.55f}, {0.26f, 0.35f, 0.26f}, crust, Meshes::Cone()), {-h, 0, 0});
  Turned(Box("SpikeBack", t, {0.0f, 0.1f, 0.55f}, {0.26f, 0.35f, 0.26f}, crust, Meshes::Cone()), {h, 0, 0});
}

void AddKamikazeLooks(GameObject& root) {
  static const auto shell = Lit({0.75f, 0.12f, 0.1f, 1});
  static const auto stripe = Lit({1.0f, 0.85f, 0.2f, 1}, {0.6f, 0.45f, 0.05f, 1});
  static const auto fuse = Lit({0.25f, 0.2f, 0.15f, 1});
  static const auto spark = Lit({1.0f, 0.95f, 0.6f, 1}, {1.0f, 0.9f, 0.4f, 1});
  Engine::Transform* t = &root.GetTransform();
  Box("Shell", t, {0.0f, 0.0f, 0.0f}, {0.8f, 0.7f, 0.9f}, shell, Meshes::Sphere());
  // A flattened sphere 0.04 wider and longer than the shell, so only a thin band stands out, by
  // 0.02, around the middle.
  Box("Stripe", t, {0.0f, 0.0f, 0.0f}, {0.84f, 0.16f, 0.94f}, stripe, Meshes::Sphere());
  Box("Fuse", t, {0.0f, 0.45f, -0.1f}, {0.06f, 0.25f, 0.06f}, fuse);
  Box("Spark", t, {0.0f, 0.6f, -0.1f}, {0.14f, 0.14f, 0.14f}, spark, Meshes::Sphere());
  Box("EyeLeft", t, {-0.15f, 0.12f, 0.4f}, {0.1f, 0.1f, 0.06f}, EyeGlow(), Meshes::Sphere());
  Box("EyeRight", t, {0.15f, 0.12f, 0.4f}, {0.1f, 0.1f, 0.06f}, EyeGlow(), Meshes::Sphere());
}

void AddEnemyShotLooks(GameObject& root, float radius) {
  static const auto glow = Lit({0.8f, 0.4f, 1.0f, 1}, {0.7f, 0.3f, 1.0f, 1});
  // The sphere is scaled by its diameter: a radius of 0.2 gives 0.4, with a trail that starts at
  // 0.28, narrower than the ball, and tapers to nothing.
  Box("Shot", &root.GetTransform(), {0.0f, 0.0f, 0.0f}, glm::vec3(2.0f * radius), glow, Meshes::Sphere());
  auto* trail = root.AddComponent<Engine::TrailRenderer>();
  trail->time = 0.15f;
  trail->minVertexDistance = 0.05f;
  trail->startWidth = 1.4f * radius;
  trail->endWidth = 0.0f;
  trail->startColor = {0.8f, 0.5f, 1.0f, 0.9f};
  trail->endColor = {0.5f, 0.2f, 0.9f, 0.0f};
  trail->maxPoints = 32;
}

} // namespace Content
