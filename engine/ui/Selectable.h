#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/IUiPointerTarget.h"

namespace Engine {

class Graphic;
class RectTransform;

// A UI element that reacts to pointers, tinting its target graphic by state.
class Selectable : public Component, public IUiPointerTarget {
public:
  // Editor-set.
  Handle<Graphic> targetGraphic;
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // The tint the target graphic gets now.
  const Color& StateColor() const;

  bool AcceptsPointer() const override { return _interactable; }
  void OnUiPointerDown(const PointerEvent& e) override;
  void OnUiPointerDrag(const PointerEvent& e) override;
  void OnUiPointerUp(const PointerEvent& e) override;
  void OnUiPointerCancel() override;

  // Without a target graphic set, the object's own graphic is tinted.
  void Awake() override;
  void OnEnable() override { ApplyTint(); }
  // Editor fields may change at any time; the tint follows them every frame.
  void Update() override { ApplyTint(); }
  void OnDisable() override;

protected:
  // The point is on this element's rectangle on screen.
  bool Contains(glm::vec2 screenPoint) const;
  RectTransform& Rect() const;
  virtual void OnPress(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  // inside: the pointer went up over the element.
  virtual void OnRelease(const PointerEvent&, bool inside) { (void)inside; }

private:
  void ApplyTint();

  bool _interactable = true;
  bool _pressed = false; // held and over the element
  bool _held = false;
};

} // namespace Engine
