#include "lib/input/UIJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "lib/input/VirtualJoystick.h"

namespace Kiv::Inputs {
namespace {
// The canvas point under a screen point, by the mapping of the rectangle's last layout.
glm::vec2 ScreenToCanvas(const Engine::RectTransform& rect, glm::vec2 screenPosition) {
  return (screenPosition - rect.ToScreen(glm::vec2(0.0f))) / rect.PixelScale();
}
} // namespace

void UIJoystick::SetStickRoot(Engine::RectTransform* stickRoot) { _stickRoot = stickRoot; }

Engine::RectTransform& UIJoystick::Base() { return Engine::RectTransform::Of(GetGameObject()); }

void UIJoystick::Setup(VirtualJoystick& joystick) {
  Unsubscribe();
  _initialPosition = Base().anchoredPosition;
  _joystick = &joystick;
  _startedToken = joystick.OnInputStarted().Subscribe([this](glm::vec2 p) { OnInputStarted(p); });
  _releasedToken = joystick.OnInputReleased().Subscribe([this] { OnInputReleased(); });
}

// Puts the base's pivot under the finger, whatever its anchors.
void UIJoystick::OnInputStarted(glm::vec2 screenPosition) {
  Engine::RectTransform& base = Base();
  const Engine::Transform* parentTransform = GetTransform().Parent();
  Engine::RectTransform* parent = parentTransform ? Engine::ChildRect(*parentTransform) : nullptr;
  if (!parent) return;
  const Engine::Rect& area = parent->GetRect();
  const glm::vec2 anchor = base.anchorMin + (base.anchorMax - base.anchorMin) * base.pivot;
  const glm::vec2 anchorPoint = area.Min() + anchor * area.Size();
  base.anchoredPosition = ScreenToCanvas(*parent, screenPosition) - anchorPoint;
}

void UIJoystick::OnInputReleased() { Base().anchoredPosition = _initialPosition; }

// The stick is in screen pixels; the knob moves in canvas units, so that it stays under the
// finger on a scaled canvas.
void UIJoystick::LateUpdate() {
  Engine::RectTransform* knob = _stickRoot.Get();
  VirtualJoystick* joystick = _joystick.Get();
  if (!knob || !joystick) return;
  knob->anchoredPosition = joystick->RawPosition() / Base().PixelScale();
}

void UIJoystick::OnDestroy() { Unsubscribe(); }

void UIJoystick::Unsubscribe() {
  if (VirtualJoystick* joystick = _joystick.Get()) {
    joystick->OnInputStarted().Unsubscribe(_startedToken);
    joystick->OnInputReleased().Unsubscribe(_releasedToken);
  }
  _joystick.Reset();
  _startedToken = _releasedToken = 0;
}

} // namespace Kiv::Inputs
