/*
 * Builds two one-shot particle effects, each a ParticleSystem beside a VfxController on the same
 * root. Neither starts on awake or emits over time, so all its particles come from a single burst
 * at time zero once the effect is played.
 */
#include "content/templates/enemies/EnemyVfx.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "lib/feedback/VfxController.h"

namespace Content {

void BuildEnemyDeathBurst(Engine::GameObject& root) {
  root.AddComponent<Kiv::VuvivOre::VfxController>();
  auto* burst = root.AddComponent<Engine::ParticleSystem>();
  burst->playOnAwake = false;
  burst->duration = 0.6f;
  burst->rateOverTime = 0.0f;
  burst->bursts = {{0.0f, 28}};
  burst->shape = Engine::ParticleShape::Sphere;
  burst->shapeRadius = 0.3f;
  burst->startLifetime = {0.3f, 0.7f};
  burst->startSpeed = {2.0f, 7.0f};
  burst->startSize = {0.12f, 0.35f};
  burst->startColor = {1.0f, 0.55f, 0.2f, 1.0f};
  // Each particle takes a colour between the orange above and the violet below.
  burst->randomBetweenColors = true;
  burst->startColorMax = {0.55f, 0.25f, 0.7f, 1.0f};
  burst->gravityModifier = 0.6f;
  burst->endSizeMultiplier = 0.1f;
  burst->endAlpha = 0.0f;
  // Leaves room for the whole burst of 28.
  burst->maxParticles = 32;
}

void BuildEnemySpawnPuff(Engine::GameObject& root) {
  root.AddComponent<Kiv::VuvivOre::VfxController>();
  auto* puff = root.AddComponent<Engine::ParticleSystem>();
  puff->playOnAwake = false;
  puff->duration = 0.5f;
  puff->rateOverTime = 0.0f;
  puff->bursts = {{0.0f, 12}};
  puff->shape = Engine::ParticleShape::Sphere;
  puff->shapeRadius = 0.5f;
  puff->startLifetime = {0.3f, 0.5f};
  puff->startSpeed = {0.5f, 1.5f};
  puff->startSize = {0.3f, 0.6f};
  puff->startColor = {0.6f, 0.55f, 0.7f, 0.8f};
  // Grows while it fades, unlike the death burst: a particle of 0.6 ends at 0.96.
  puff->endSizeMultiplier = 1.6f;
  puff->endAlpha = 0.0f;
  puff->maxParticles = 16;
}

} // namespace Content
