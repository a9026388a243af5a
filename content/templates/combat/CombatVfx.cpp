/*
 * Sets up two short particle effects, each a single burst on an object that also carries a
 * VfxController. Neither plays on awake, so a pooled or freshly made copy stays dark until it is
 * told to play.
 */
#include "content/templates/combat/CombatVfx.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "lib/feedback/VfxController.h"

namespace Content {

void BuildMuzzleFlash(Engine::GameObject& root) {
  root.AddComponent<Kiv::VuvivOre::VfxController>();
  auto* flash = root.AddComponent<Engine::ParticleSystem>();
  flash->playOnAwake = false;
  flash->duration = 0.1f;
  // No steady stream: the six particles come from the burst at time zero. They live 0.08 s at
  // most, so they are gone within the 0.1 s duration.
  flash->rateOverTime = 0.0f;
  flash->bursts = {{0.0f, 6}};
  flash->shape = Engine::ParticleShape::Sphere;
  flash->shapeRadius = 0.05f;
  flash->startLifetime = {0.04f, 0.08f};
  flash->startSpeed = {0.5f, 1.5f};
  flash->startSize = {0.25f, 0.4f};
  flash->startColor = {1.0f, 0.9f, 0.55f, 1.0f};
  flash->endSizeMultiplier = 0.3f;
  flash->endAlpha = 0.0f;
  flash->maxParticles = 8;
}

void BuildImpactSparks(Engine::GameObject& root) {
  root.AddComponent<Kiv::VuvivOre::VfxController>();
  auto* sparks = root.AddComponent<Engine::ParticleSystem>();
  sparks->playOnAwake = false;
  sparks->duration = 0.3f;
  sparks->rateOverTime = 0.0f;
  sparks->bursts = {{0.0f, 10}};
  sparks->shape = Engine::ParticleShape::Sphere;
  sparks->shapeRadius = 0.08f;
  // The longest-lived sparks outlast the 0.3 s duration by 0.05 s, so the effect is not over when
  // the duration is.
  sparks->startLifetime = {0.15f, 0.35f};
  sparks->startSpeed = {2.5f, 6.0f};
  sparks->startSize = {0.05f, 0.12f};
  sparks->startColor = {1.0f, 0.8f, 0.35f, 1.0f};
  sparks->randomBetweenColors = true;
  sparks->startColorMax = {1.0f, 0.45f, 0.15f, 1.0f};
  sparks->gravityModifier = 0.8f;
  sparks->endSizeMultiplier = 0.2f;
  sparks->maxParticles = 12;
}

} // namespace Content
