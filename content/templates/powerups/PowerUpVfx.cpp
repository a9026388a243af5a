/*
 * Builds the particle effects for bomb blasts, scans and teleports. Each builder puts a
 * VfxController on the root and hangs one or more one-shot particle systems below it, made by a
 * common helper and then tuned for speed, size and colour. The bright layers share a single
 * additive material, while smoke and grit keep the particle system's own.
 */
#include "content/templates/powerups/PowerUpVfx.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "lib/feedback/VfxController.h"

namespace Content {
namespace {
using Engine::GameObject;

const std::shared_ptr<Engine::Material>& Glow() {
  static const std::shared_ptr<Engine::Material> material = [] {
    // Cloned so that the additive mode stays out of the default particle material; made on first
    // use and then shared.
    auto m = Engine::Material::DefaultParticle()->Clone();
    m->SetName("PowerUpGlow");
    m->SetRenderMode(Engine::RenderMode::Additive);
    return m;
  }();
  return material;
}

// A one-shot burst of count particles on a child of root; the caller tunes the rest.
Engine::ParticleSystem& Burst(GameObject& root, const char* name, int count, float lifetime) {
  GameObject* go = GameObject::Create(name, &root.GetTransform());
  auto* p = go->AddComponent<Engine::ParticleSystem>();
  // The system does not start by itself, so the effect has to be played by other code.
  p->playOnAwake = false;
  p->duration = lifetime;
  // With no steady emission, all the particles come from the one burst at time zero, so
  // maxParticles needs to be no larger than count.
  p->rateOverTime = 0.0f;
  p->bursts = {{0.0f, count}};
  p->shape = Engine::ParticleShape::Sphere;
  p->maxParticles = count;
  p->endAlpha = 0.0f;
  return *p;
}
} // namespace

void BuildBombBlastVfx(GameObject& root) {
  root.AddComponent<Kiv::VuvivOre::VfxController>();
  // The lifetime passed here becomes the system's duration and should cover the longest
  // startLifetime: 0.6 against 0.55 for the fire, 1.4 against 1.4 for the smoke.
  Engine::ParticleSystem& fire = Burst(root, "Fire", 40, 0.6f);
  fire.shapeRadius = 0.6f;
  fire.startLifetime = {0.25f, 0.55f};
  fire.startSpeed = {3.0f, 9.0f};
  fire.startSize = {0.6f, 1.4f};
  fire.startColor = {1.0f, 0.85f, 0.35f, 1.0f};
  fire.randomBetweenColors = true;
  fire.startColorMax = {1.0f, 0.35f, 0.08f, 1.0f};
  fire.drag = 4.0f;
  // Fire swells as it fades: a particle that starts at 1.4 ends at about 2.5.
  fire.endSizeMultiplier = 1.8f;
  fire.material = Glow();

  Engine::ParticleSystem& smoke = Burst(root, "Smoke", 16, 1.4f);
  smoke.shapeRadius = 1.2f;
  smoke.startLifetime = {0.8f, 1.4f};
  smoke.startSpeed = {0.5f, 2.0f};
  smoke.startSize = {1.2f, 2.2f};
  smoke.startColor = {0.32f, 0.28f, 0.25f, 0.7f};
  smoke.drag = 2.0f;
  // No Glow here: additive blending can only brighten, so dark grey smoke would show as a faint
  // light.
  smoke.endSizeMultiplier = 2.0f;

  Engine::ParticleSystem& grit = Burst(root, "Grit", 30, 0.9f);
  grit.shapeRadius = 0.4f;
  grit.startLifetime = {0.4f, 0.9f};
  grit.startSpeed = {5.0f, 12.0f};
  grit.startSize = {0.08f, 0.2f};
  grit.startSpin = {-360.0f, 360.0f};
  grit.startColor = {0.55f, 0.42f, 0.3f, 1.0f};
  // Gravity pulls the grit back down after its fast start, unlike the fire and smoke, which are
  // only slowed by drag.
  grit.gravityModifier = 1.5f;
  grit.drag = 1.0f;
}

void BuildScanVfx(GameObject& root) {
  root.AddComponent<Kiv::VuvivOre::VfxController>();
  Engine::ParticleSystem& pulse = Burst(root, "Pulse", 24, 0.5f);
  pulse.shapeRadius = 0.2f;
  pulse.startLifetime = {0.3f, 0.5f};
  pulse.startSpeed = {3.0f, 5.0f};
  pulse.startSize = {0.15f, 0.3f};
  pulse.startColor = {0.35f, 0.95f, 1.0f, 1.0f};
  pulse.drag = 3.0f;
  pulse.material = Glow();
}

void BuildTeleportVfx(GameObject& root) {
  root.AddComponent<Kiv::VuvivOre::VfxController>();
  Engine::ParticleSystem& flash = Burst(root, "Flash", 6, 0.3f);
  flash.startLifetime = {0.15f, 0.3f};
  flash.startSpeed = {0.0f, 0.5f};
  flash.startSize = {1.6f, 2.4f};
  flash.startColor = {0.85f, 0.6f, 1.0f, 1.0f};
  // The flash shrinks instead of growing: a 2.4 particle ends at 0.72.
  flash.endSizeMultiplier = 0.3f;
  flash.material = Glow();

  Engine::ParticleSystem& sparkles = Burst(root, "Sparkles", 36, 0.9f);
  sparkles.shape = Engine::ParticleShape::Cone;
  sparkles.shapeAngle = 12.0f;
  sparkles.shapeRadius = 0.45f;
  // Turning -90 degrees about x points the child's local z axis straight up, so the narrow cone
  // rises as a column.
  sparkles.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  sparkles.startLifetime = {0.4f, 0.9f};
  sparkles.startSpeed = {1.5f, 4.0f};
  sparkles.startSize = {0.08f, 0.22f};
  sparkles.startColor = {0.75f, 0.5f, 1.0f, 1.0f};
  sparkles.randomBetweenColors = true;
  sparkles.startColorMax = {0.4f, 0.9f, 1.0f, 1.0f};
  sparkles.drag = 1.5f;
  sparkles.material = Glow();
}

} // namespace Content
