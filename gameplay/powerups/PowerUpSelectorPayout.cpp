#include "gameplay/powerups/PowerUpSelectorPayout.h"

#include "gameplay/powerups/PowerUpSelectorScreen.h"
#include "lib/ui/UIFrame.h"

namespace Gameplay::PowerUps {

// The selector offers its own random choice; which pick-up asked does not matter.
void PowerUpSelectorPayout::Open(const PowerUpData&) { _uiFrame->Open<PowerUpSelectorScreen>(); }

bool PowerUpSelectorPayout::IsOpen() const {
  return _uiFrame && _uiFrame->IsCreated(Engine::TypeKeyOf<PowerUpSelectorScreen>()) &&
         _uiFrame->Get<PowerUpSelectorScreen>().IsOpened();
}

} // namespace Gameplay::PowerUps
