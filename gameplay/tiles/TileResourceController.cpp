/*
 * Plays a deposit's coloured burst and sound when its tile breaks, and reserves the bursts as the
 * deposit awakes. Template and sound are both optional.
 */
#include "gameplay/tiles/TileResourceController.h"

#include "engine/core/GameObject.h"
#include "gameplay/tiles/TileBreakVfxController.h"
#include "lib/audio/AudioData.h"

namespace Gameplay {

void TileResourceController::Awake() {
  if (tileBreakVfxTemplate) TileBreakVfxController::Prewarm(*tileBreakVfxTemplate);
}

void TileResourceController::OnBreak() {
  if (tileBreakVfxTemplate)
    TileBreakVfxController::Play(*tileBreakVfxTemplate, GetTransform().Position(), tileBreakInfo);
  if (tileResourceBreakSfx) tileResourceBreakSfx->Play();
}

} // namespace Gameplay
