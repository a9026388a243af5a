#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

// A value from 0 to 1 set by pressing or dragging along the slider's rectangle, left to
// right. The fill rectangle's right anchor and the handle's anchors follow the value.
class Slider : public Selectable {
public:
  // Editor-set.
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;

  // Raised with the new value when it changes through the pointer or SetValue.
  Event<float> OnValueChanged;
  // Raised with the final value when the pointer that pressed the slider lets go or is
  // cancelled, so a listener can commit once per drag rather than on every step.
  Event<float> OnDragEnded;

  float Value() const { return _value; }
  // A pointer holds the slider: value changes now are steps of a drag.
  bool IsDragging() const { return _dragging; }
  // Clamped to [0, 1].
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value at a screen point, from the slider's last layout.
  float ValueAt(glm::vec2 screenPoint) const;

  void Start() override { UpdateVisuals(); }
  void OnUiPointerCancel() override;

protected:
  void OnPress(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnRelease(const PointerEvent& e, bool inside) override;

private:
  void UpdateVisuals();
  void EndDrag();
  float _value = 0.0f;
  bool _dragging = false;
};

} // namespace Engine
