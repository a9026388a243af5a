/*
 * Defines the particle effects for a breaking tile and for a drill hit, and registers each under
 * its template name. Every system here has a zero steady rate and a single burst at time 0, and
 * none plays on awake, so an effect stays still until something plays it. The tile burst is a root
 * with two child systems, while the sparks sit on the root itself.
 */
#include "content/templates/tiles/VfxTemplates.h"

#include "content/templates/tiles/TileTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/tiles/TileBreakVfxController.h"
#include "lib/feedback/VfxController.h"

namespace Content {
namespace {
using Engine::GameObject;

Engine::ParticleSystem& AddChips(GameObject& root) {
  GameObject* go = GameObject::Create("Chips", &root.GetTransform());
  auto* chips = go->AddComponent<Engine::ParticleSystem>();
  chips->playOnAwake = false;
  chips->duration = 0.6f;
  chips->rateOverTime = 0.0f;
  // All 18 chips leave at once; the limit of 24 below must stay at or above this count or chips
  // would be dropped.
  chips->bursts = {{0.0f, 18}};
  chips->shape = Engine::ParticleShape::Sphere;
  chips->shapeRadius = 0.35f;
  // The longest-lived chips last 0.7, a little past the system's duration of 0.6.
  chips->startLifetime = {0.35f, 0.7f};
  chips->startSpeed = {2.0f, 5.0f};
  chips->startSize = {0.08f, 0.2f};
  chips->startSpin = {-360.0f, 360.0f};
  chips->gravityModifier = 1.2f;
  chips->drag = 1.5f;
  chips->endSizeMultiplier = 0.4f;
  chips->endAlpha = 0.0f;
  chips->maxParticles = 24;
  return *chips;
}

// Soft dust that lingers a moment after the chips.
void AddDust(GameObject& root) {
  GameObject* go = GameObject::Create("Dust", &root.GetTransform());
  auto* dust = go->AddComponent<Engine::ParticleSystem>();
  dust->playOnAwake = false;
  dust->duration = 0.8f;
  dust->rateOverTime = 0.0f;
  dust->bursts = {{0.0f, 6}};
  dust->shape = Engine::ParticleShape::Sphere;
  dust->shapeRadius = 0.3f;
  dust->startLifetime = {0.5f, 0.8f};
  dust->startSpeed = {0.3f, 0.9f};
  dust->startSize = {0.4f, 0.7f};
  dust->startColor = {0.5f, 0.45f, 0.4f, 0.5f};
  // Dust grows as it fades: a puff that starts at 0.4 to 0.7 ends at 0.72 to 1.26 with no opacity
  // left.
  dust->endSizeMultiplier = 1.8f;
  dust->endAlpha = 0.0f;
  dust->maxParticles = 8;
}

void BuildSparks(GameObject& root) {
  root.AddComponent<Kiv::VuvivOre::VfxController>();
  auto* sparks = root.AddComponent<Engine::ParticleSystem>();
  sparks->playOnAwake = false;
  sparks->duration = 0.3f;
  sparks->rateOverTime = 0.0f;
  sparks->bursts = {{0.0f, 7}};
  sparks->shape = Engine::ParticleShape::Sphere;
  sparks->shapeRadius = 0.05f;
  sparks->startLifetime = {0.12f, 0.3f};
  sparks->startSpeed = {3.0f, 6.0f};
  sparks->startSize = {0.04f, 0.09f};
  sparks->startColor = {1.0f, 0.85f, 0.4f, 1.0f};
  // Each spark takes a colour between startColor and startColorMax, from pale yellow to orange.
  sparks->randomBetweenColors = true;
  sparks->startColorMax = {1.0f, 0.55f, 0.15f, 1.0f};
  sparks->gravityModifier = 0.6f;
  sparks->endSizeMultiplier = 0.2f;
  sparks->maxParticles = 10;
}

void BuildBurst(GameObject& root) {
  auto* vfx = root.AddComponent<Gameplay::TileBreakVfxController>();
  // Only the chips are handed to the controller, and they set no start colour here. The dust
  // brings its own.
  vfx->mainParticle = &AddChips(root);
  AddDust(root);
}
} // namespace

const Engine::Template& RegisterDrillHitVfxTemplate() {
  return Engine::Templates::Register(TileTemplateNames::DrillHitVfx, BuildSparks);
}

const Engine::Template& RegisterTileBreakVfxTemplate() {
  return Engine::Templates::Register(TileTemplateNames::TileBreakVfx, BuildBurst);
}

} // namespace Content
