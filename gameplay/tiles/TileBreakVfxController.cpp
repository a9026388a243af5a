#include "gameplay/tiles/TileBreakVfxController.h"

#include "engine/render/ParticleSystem.h"

namespace Gameplay {

void TileBreakVfxController::SetInfo(const TileBreakInfo& tileBreakInfo) {
  if (mainParticle) mainParticle->startColor = tileBreakInfo.startColor;
}

void TileBreakVfxController::Play(const Engine::Template& vfxTemplate, const glm::vec3& position,
                                  const TileBreakInfo& tileBreakInfo) {
  Kiv::VuvivOre::VfxController* played = VfxController::Play(vfxTemplate, position);
  if (auto* burst = dynamic_cast<TileBreakVfxController*>(played)) burst->SetInfo(tileBreakInfo);
}

} // namespace Gameplay
