/*
 * Plays the drill's trigger, spark, feedback and sound whenever the drill raises OnDrilled; Start
 * subscribes and OnDestroy unsubscribes.
 */
#include "gameplay/tiles/DrillViewController.h"

#include "engine/core/GameObject.h"
#include "gameplay/tiles/DrillController.h"
#include "lib/audio/AudioData.h"
#include "lib/feedback/FeedbackData.h"
#include "lib/feedback/VfxController.h"

namespace Gameplay {

void DrillViewController::Start() {
  if (!drillController) return;
  _drill = drillController;
  _drilledToken = drillController->OnDrilled.Subscribe([this] { OnDrilled(); });
}

void DrillViewController::OnDestroy() {
  // The handle yields null when Start returned early for want of a drill, and then there is no
  // subscription to undo.
  if (DrillController* drill = _drill.Get()) drill->OnDrilled.Unsubscribe(_drilledToken);
}

void DrillViewController::OnDrilled() {
  if (animator) animator->SetTrigger(TriggerDrill);
  if (drillHitVfx) Kiv::VuvivOre::VfxController::Play(*drillHitVfx, GetTransform().Position());
  if (drillFeedback) drillFeedback->Play();
  if (drillSfx) drillSfx->Play();
}

} // namespace Gameplay
