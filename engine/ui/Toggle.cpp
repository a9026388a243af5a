/*
 * A press only sounds the click; a release inside flips the state. Both setters go through
 * UpdateVisuals, so the two graphics already match the new state when OnValueChanged is raised.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSounds.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
  if (on == _isOn) return;
  SetIsOnWithoutNotify(on);
  OnValueChanged.Raise(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  UpdateVisuals();
}

void Toggle::OnPress(const PointerEvent&) {
  if (playClickSound) UiSounds::PlayClick();
}

void Toggle::OnRelease(const PointerEvent&, bool inside) {
  if (inside) SetIsOn(!_isOn);
}

void Toggle::UpdateVisuals() {
  if (GameObject* on = onGraphic.Get()) on->SetActive(_isOn);
  if (GameObject* off = offGraphic.Get()) off->SetActive(!_isOn);
}

} // namespace Engine
