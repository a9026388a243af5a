#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/IUiPointerTarget.h"

namespace Engine {

class Graphic;
class RectTransform;

/// A UI element that reacts to pointers, tinting its target graphic by state.
class Selectable : public Component, public IUiPointerTarget {
public:
  // Editor-set.
  Handle<Graphic> targetGraphic;                  ///< the graphic tinted; defaults to the object's own
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};      ///< tint while idle
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};  ///< tint while held with the pointer over it
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f}; ///< tint while not interactable

  /// False: pointers go on to world input and the disabled tint shows.
  bool Interactable() const { return _interactable; }
  /// Turning it off drops a press in progress without a release.
  void SetInteractable(bool interactable);
  /// The tint the target graphic gets now.
  const Color& StateColor() const;

  /// Only while interactable.
  bool AcceptsPointer() const override { return _interactable; }
  /// Starts a press: pressed tint, then OnPress.
  void OnUiPointerDown(const PointerEvent& e) override;
  /// Pressed tint while over the element, then OnDrag.
  void OnUiPointerDrag(const PointerEvent& e) override;
  /// Ends the press, then OnRelease.
  void OnUiPointerUp(const PointerEvent& e) override;
  /// Ends the press without OnRelease.
  void OnUiPointerCancel() override;

  /// Without a target graphic set, the object's own graphic is tinted.
  void Awake() override;
  /// Applies the tint at once.
  void OnEnable() override { ApplyTint(); }
  /// Editor fields may change at any time; the tint follows them every frame.
  void Update() override { ApplyTint(); }
  /// Cancels a press in progress.
  void OnDisable() override;

protected:
  /// The point (pixels) is on this element's rectangle on screen.
  bool Contains(glm::vec2 screenPoint) const;
  /// The object's rectangle, added when missing.
  RectTransform& Rect() const;
  /// A pointer went down on the element.
  virtual void OnPress(const PointerEvent&) {}
  /// The held pointer moved, over the element or not.
  virtual void OnDrag(const PointerEvent&) {}
  /// The held pointer went up; inside: over the element, and the element still interactable.
  virtual void OnRelease(const PointerEvent&, bool inside) { (void)inside; }

private:
  void ApplyTint();

  bool _interactable = true;
  bool _pressed = false; // held and over the element
  bool _held = false;
};

} // namespace Engine
