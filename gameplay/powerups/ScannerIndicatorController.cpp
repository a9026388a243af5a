/*
 * Pulses the object's scale with an endless tween that starts whenever the component is enabled
 * and is killed when it is disabled.
 */
#include "gameplay/powerups/ScannerIndicatorController.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"

namespace Gameplay::PowerUps {

namespace {
constexpr float PulseLegSeconds = 0.3f;
}

void ScannerIndicatorController::Awake() { _initialScale = GetTransform().LocalScale(); }

void ScannerIndicatorController::OnEnable() {
  // A killed tween can leave the scale part way, so each pulse first returns to the stored one.
  GetTransform().SetLocalScale(_initialScale);
  Engine::Tweens::Scale(GetTransform(), glm::vec3(1.0f), PulseLegSeconds)
      .SetEase(Engine::Ease::InOutSine)
      .SetLoops(-1, Engine::LoopType::Yoyo);
}

void ScannerIndicatorController::OnDisable() { Engine::Tweens::Kill(&GetTransform()); }

} // namespace Gameplay::PowerUps
