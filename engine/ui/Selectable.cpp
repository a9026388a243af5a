/*
 * Turns pointer events into a held and a pressed flag and tints the target graphic from them. Down
 * sets both, drag recomputes pressed from the pointer's place, and up, cancel or disabling clears
 * both. The hooks for subclasses run after the tint is applied.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetGameObject().GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  // Clearing _held makes later drag and up events of this press return early, so OnRelease does
  // not run for it.
  if (!interactable) _pressed = _held = false;
  ApplyTint();
}

const Color& Selectable::StateColor() const {
  if (!_interactable) return disabledColor;
  return _pressed ? pressedColor : normalColor;
}

void Selectable::ApplyTint() {
  if (Graphic* graphic = targetGraphic.Get()) graphic->SetTint(StateColor());
}

RectTransform& Selectable::Rect() const { return RectTransform::Of(GetGameObject()); }

bool Selectable::Contains(glm::vec2 screenPoint) const { return Rect().ScreenRect().Contains(screenPoint); }

void Selectable::OnUiPointerDown(const PointerEvent& e) {
  _held = _pressed = true;
  ApplyTint();
  OnPress(e);
}

void Selectable::OnUiPointerDrag(const PointerEvent& e) {
  if (!_held) return;
  _pressed = Contains(e.Position);
  ApplyTint();
  OnDrag(e);
}

void Selectable::OnUiPointerUp(const PointerEvent& e) {
  if (!_held) return;
  // Cleared first, so OnRelease runs with the press already over.
  _held = _pressed = false;
  ApplyTint();
  OnRelease(e, _interactable && Contains(e.Position));
}

void Selectable::OnUiPointerCancel() {
  _held = _pressed = false;
  ApplyTint();
}

void Selectable::OnDisable() { OnUiPointerCancel(); }

} // namespace Engine
