#include "engine/ui/Button.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSounds.h"

namespace Engine {
void Button::OnPress(const PointerEvent&) {
  if (playClickSound) UiSounds::PlayClick();
  if (pressPunch == glm::vec3(0.0f)) return;
  // A punch still running would leave the scale where it is now: finish it first.
  Tweens::Kill(&GetTransform(), true);
  Tweens::PunchScale(GetTransform(), pressPunch, punchDuration, 6, 0.5f).SetUnscaled();
}

void Button::OnRelease(const PointerEvent&, bool inside) {
  if (inside) OnClick.Raise();
}

} // namespace Engine
