/*
 * Finds an effect's particle systems, tells whether one is still alive, and sends Play and Remove
 * to the scene's VfxManager, which owns the pool.
 */
#include "lib/feedback/VfxController.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "lib/feedback/VfxManager.h"

namespace Kiv::VuvivOre {

void VfxController::Awake() {
  if (particles.empty()) GetGameObject().GetComponentsInChildren(particles, true);
}

bool VfxController::AnyAlive() const {
  for (const Engine::ParticleSystem* system : particles)
    if (system->IsAlive()) return true;
  // An effect with no particle systems counts as finished, so VfxManager takes it back on its next
  // Update unless ManualDestroy is set.
  return false;
}

VfxController* VfxController::Play(const Engine::Template& vfxTemplate, const glm::vec3& position,
                                   const Prepare& prepare) {
  return VfxManager::Instance().Create(vfxTemplate, position, prepare);
}

void VfxController::Remove() { VfxManager::Instance().Remove(*this); }

} // namespace Kiv::VuvivOre
