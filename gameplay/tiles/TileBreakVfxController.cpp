/*
 * Plays pooled break bursts tinted per tile, and fills their pool ahead of time.
 */
#include "gameplay/tiles/TileBreakVfxController.h"

#include "engine/render/ParticleSystem.h"
#include "lib/feedback/VfxManager.h"

namespace Gameplay {

void TileBreakVfxController::SetInfo(const TileBreakInfo& tileBreakInfo) {
  if (mainParticle) mainParticle->startColor = tileBreakInfo.startColor;
}

void TileBreakVfxController::Play(const Engine::Template& vfxTemplate, const glm::vec3& position,
                                  const TileBreakInfo& tileBreakInfo) {
  // Coloured before it starts, so the burst's first particles already carry the colour.
  VfxController::Play(vfxTemplate, position, [&tileBreakInfo](Kiv::VuvivOre::VfxController& instance) {
    // The pool hands back the base type, so the cast finds out whether this template's root can be
    // tinted; if not, the burst keeps the colour of its template.
    if (auto* burst = dynamic_cast<TileBreakVfxController*>(&instance)) burst->SetInfo(tileBreakInfo);
  });
}

void TileBreakVfxController::Prewarm(const Engine::Template& vfxTemplate) {
  Kiv::VuvivOre::VfxManager::Instance().Prewarm(vfxTemplate, ReservedBursts);
}

} // namespace Gameplay
