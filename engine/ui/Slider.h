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

  float Value() const { return _value; }
  // Clamped to [0, 1].
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value at a screen point, from the slider's last layout.
  float ValueAt(glm::vec2 screenPoint) const;

  void Start() override { UpdateVisuals(); }

protected:
  void OnPress(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

private:
  void UpdateVisuals();
  float _value = 0.0f;
};

} // namespace Engine
