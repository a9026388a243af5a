#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

/// A value from 0 to 1 set by pressing or dragging along the slider's rectangle, left to
/// right. The fill rectangle's right anchor and the handle's anchors follow the value.
class Slider : public Selectable {
public:
  // Editor-set.
  Handle<RectTransform> fillRect;   ///< anchored from the left edge to the value
  Handle<RectTransform> handleRect; ///< anchored at the value, full height

  /// Raised with the new value when it changes through the pointer or SetValue.
  Event<float> OnValueChanged;
  /// Raised with the final value when the pointer that pressed the slider lets go or is
  /// cancelled, so a listener can commit once per drag rather than on every step.
  Event<float> OnDragEnded;

  /// The value, 0..1.
  float Value() const { return _value; }
  /// A pointer holds the slider: value changes now are steps of a drag.
  bool IsDragging() const { return _dragging; }
  /// Clamped to [0, 1]; raises OnValueChanged when the value changes.
  void SetValue(float value);
  /// Clamped to [0, 1]; raises nothing.
  void SetValueWithoutNotify(float value);
  /// The value (0..1) at a screen point in pixels, from the slider's last layout.
  float ValueAt(glm::vec2 screenPoint) const;

  /// Places the fill and handle for the starting value.
  void Start() override { UpdateVisuals(); }
  /// Ends a drag in progress (OnDragEnded).
  void OnUiPointerCancel() override;

protected:
  /// Starts a drag and jumps to the pressed point.
  void OnPress(const PointerEvent& e) override;
  /// Follows the pointer, even off the slider.
  void OnDrag(const PointerEvent& e) override;
  /// Ends the drag (OnDragEnded), wherever the pointer is.
  void OnRelease(const PointerEvent& e, bool inside) override;

private:
  void UpdateVisuals();
  void EndDrag();
  float _value = 0.0f;
  bool _dragging = false;
};

} // namespace Engine
