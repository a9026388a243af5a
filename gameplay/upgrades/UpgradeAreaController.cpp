/*
 * Turns trigger contacts into opening and closing the upgrade screen through the injected frame.
 */
#include "gameplay/upgrades/UpgradeAreaController.h"

#include "gameplay/upgrades/UpgradeScreen.h"
#include "lib/ui/UIFrame.h"

namespace Gameplay::Upgrades {

void UpgradeAreaController::OnTriggerEnter(Engine::Collider&) {
  if (!_uiFrame) return;
  _uiFrame->Open<UpgradeScreen>(UpgradeScreen::ScreenProperties{upgradeTypeData, canRepair});
  OnEnter.Raise();
}

void UpgradeAreaController::OnTriggerExit(Engine::Collider&) {
  // Get is reached only once the screen has been created, and a screen already closed is left
  // alone.
  if (!_uiFrame || !_uiFrame->IsCreated(Engine::TypeKeyOf<UpgradeScreen>())) return;
  if (_uiFrame->Get<UpgradeScreen>().IsOpened()) _uiFrame->Close<UpgradeScreen>();
}

} // namespace Gameplay::Upgrades
