/*
 * Maps a pointer's horizontal place to a value from 0 to 1 and shows it through the anchors of the
 * fill and the handle. Press and drag both go through SetValue, while release and cancel meet in
 * EndDrag.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  // Compared after clamping, so SetValue(1.5) at 1 raises nothing.
  if (_value != before) OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  _value = std::clamp(value, 0.0f, 1.0f);
  UpdateVisuals();
}

float Slider::ValueAt(glm::vec2 screenPoint) const {
  const Engine::Rect& r = Rect().ScreenRect();
  // With X 100 and Width 200, a point at 150 gives 0.25; without a width the value stays as it is.
  return r.Width > 0.0f ? std::clamp((screenPoint.x - r.X) / r.Width, 0.0f, 1.0f) : _value;
}

void Slider::OnPress(const PointerEvent& e) {
  _dragging = true;
  SetValue(ValueAt(e.Position));
}

// A drag keeps moving the value even off the slider, as a finger rarely stays on a thin bar.
void Slider::OnDrag(const PointerEvent& e) { SetValue(ValueAt(e.Position)); }

void Slider::OnRelease(const PointerEvent&, bool) { EndDrag(); }

void Slider::OnUiPointerCancel() {
  Selectable::OnUiPointerCancel();
  EndDrag();
}

void Slider::EndDrag() {
  // Disabling cancels too, so without this check OnDragEnded would be raised with no drag.
  if (!_dragging) return;
  _dragging = false;
  OnDragEnded.Raise(_value);
}

void Slider::UpdateVisuals() {
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin = {0.0f, 0.0f};
    fill->anchorMax = {_value, 1.0f};
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->anchorMin = {_value, 0.0f};
    handle->anchorMax = {_value, 1.0f};
  }
}

} // namespace Engine
