#pragma once
#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/ui/UiTypes.h"

#include <glm/vec2.hpp>

namespace Engine {

class GameObject;
class Graphic;
class LayoutGroup;
class ContentSizeFitter;
class LayoutElement;

// A UI rectangle inside its parent's: anchors (fractions of the parent), a pivot (fraction of
// itself), the pivot's offset from the anchor point and the size beyond the anchors' span.
// Units are the canvas's reference units; the canvas scales them to pixels. The transform's
// local scale shrinks or grows the drawn rectangle about its pivot (button punches).
class RectTransform : public Component {
public:
  // Editor-set.
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  // The rectangle of an object, added when it has none yet.
  static RectTransform& Of(GameObject& object);

  // Fills the parent (optionally inset by a margin on every side).
  RectTransform& Stretch(float inset = 0.0f);
  RectTransform& SetAnchors(glm::vec2 min, glm::vec2 max);
  RectTransform& SetAnchor(glm::vec2 anchorAndPivot);
  RectTransform& SetSize(glm::vec2 size);
  RectTransform& SetPosition(glm::vec2 position);
  // Sets sizeDelta so the rectangle is this long on one axis (0 x, 1 y) with its anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // As of the last layout pass: the rectangle in canvas units (scale not applied) and on
  // screen in pixels (canvas scale and local scales applied).
  const Rect& GetRect() const { return _rect; }
  const Rect& ScreenRect() const { return _screenRect; }
  // Canvas units to pixels for this rectangle's content.
  glm::vec2 PixelScale() const { return _mapScale; }
  glm::vec2 ToScreen(glm::vec2 canvasPoint) const { return _mapOrigin + _mapScale * canvasPoint; }
  const LayoutSizes& Sizes() const { return _sizes; }
  // The size this rectangle gives itself on an axis: its fitter's choice, else its fields.
  float OwnSize(int axis) const;

  // Layout passes (the UI system runs them).
  void CalculateLayout();
  void Arrange(const Rect& parentRect, glm::vec2 parentOrigin, glm::vec2 parentScale);
  Graphic* GetGraphic() const { return _graphic; }
  LayoutElement* GetLayoutElement() const { return _element; }
  bool IgnoresLayout() const;

  // The parts of this object's UI, kept by the parts themselves while they are enabled, so
  // a frame's passes need no component lookups. A part gives its object a rectangle.
  template <class T> static void AttachPart(T& part) { Of(part.GetGameObject()).Slot(&part) = &part; }
  template <class T> static void DetachPart(T& part) {
    if (auto* rect = part.GetGameObject().template GetComponent<RectTransform>(); rect && rect->Slot(&part) == &part)
      rect->Slot(&part) = nullptr;
  }
  void OnEnable() override;
  void OnDisable() override;

private:
  Graphic*& Slot(const Graphic*) { return _graphic; }
  LayoutGroup*& Slot(const LayoutGroup*) { return _group; }
  ContentSizeFitter*& Slot(const ContentSizeFitter*) { return _fitter; }
  LayoutElement*& Slot(const LayoutElement*) { return _element; }
  void ComputeRect(const Rect& parentRect);
  void ApplyFitter();

  Rect _rect;
  Rect _screenRect;
  glm::vec2 _parentSize{0.0f};
  glm::vec2 _mapOrigin{0.0f};
  glm::vec2 _mapScale{1.0f};
  LayoutSizes _sizes;
  Graphic* _graphic = nullptr;
  LayoutGroup* _group = nullptr;
  ContentSizeFitter* _fitter = nullptr;
  LayoutElement* _element = nullptr;
};

// The enabled rectangle of an active child object (each UI object has one), or null.
RectTransform* ChildRect(const Transform& child);

} // namespace Engine
