/*
 * Draws a straight two-point line from its own position to the target's, in LateUpdate so that
 * movement made in Update is included.
 */
#include "gameplay/hero/PickUpRopeController.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace Gameplay {

void PickUpRopeController::Awake() {
  if (lineRenderer) lineRenderer->SetPositionCount(2);
}

void PickUpRopeController::LateUpdate() {
  if (!_target || !lineRenderer) return;
  lineRenderer->SetPosition(0, GetTransform().Position());
  lineRenderer->SetPosition(1, _target->Position());
}

} // namespace Gameplay
