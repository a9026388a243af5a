#include "gameplay/tiles/TileBreakVfxController.h"

#include "engine/render/ParticleSystem.h"

namespace Gameplay {

void TileBreakVfxController::SetInfo(const TileBreakInfo& tileBreakInfo) {
  if (!mainParticle) return;
  mainParticle->startColor = tileBreakInfo.startColor;
  // The pool starts a burst as it hands it out, before its colour is known: those particles
  // would carry the previous break's colour, so the burst is emitted again in this one.
  if (mainParticle->IsPlaying()) {
    mainParticle->Stop(true);
    mainParticle->Play();
  }
}

void TileBreakVfxController::Play(const Engine::Template& vfxTemplate, const glm::vec3& position,
                                  const TileBreakInfo& tileBreakInfo) {
  Kiv::VuvivOre::VfxController* played = VfxController::Play(vfxTemplate, position);
  if (auto* burst = dynamic_cast<TileBreakVfxController*>(played)) burst->SetInfo(tileBreakInfo);
}

} // namespace Gameplay
