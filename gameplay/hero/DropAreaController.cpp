/*
 * Passes a trigger entry on to the hero's pick-up controller as a delivery.
 */
#include "gameplay/hero/DropAreaController.h"

#include "engine/core/GameObject.h"
#include "gameplay/hero/HeroPickUpController.h"

namespace Gameplay {

void DropAreaController::OnTriggerEnter(Engine::Collider&) {
  if (!_heroPickUpController) return;
  // Counted before AcquireAll empties the load; switching the object off and on restarts the
  // effect.
  if (_heroPickUpController->GrabbedCount() > 0 && collectFX) {
    collectFX->SetActive(false);
    collectFX->SetActive(true);
  }
  _heroPickUpController->AcquireAll();
}

} // namespace Gameplay
