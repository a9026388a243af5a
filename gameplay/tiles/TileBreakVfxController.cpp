#include "gameplay/tiles/TileBreakVfxController.h"

#include "engine/render/ParticleSystem.h"

namespace Gameplay {

void TileBreakVfxController::SetInfo(const TileBreakInfo& tileBreakInfo) {
  if (mainParticle) mainParticle->startColor = tileBreakInfo.startColor;
}

} // namespace Gameplay
