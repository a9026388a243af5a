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

/// A UI rectangle inside its parent's: anchors (fractions of the parent), a pivot (fraction of
/// itself), the pivot's offset from the anchor point and the size beyond the anchors' span.
/// Units are the canvas's reference units; the canvas scales them to pixels. The transform's
/// local scale shrinks or grows the drawn rectangle about its pivot (button punches).
class RectTransform : public Component {
public:
  // Editor-set.
  glm::vec2 anchorMin{0.5f};        ///< lower-left anchor, as fractions of the parent's size
  glm::vec2 anchorMax{0.5f};        ///< upper-right anchor, as fractions of the parent's size
  glm::vec2 pivot{0.5f};            ///< the point that is placed and scaled about, as fractions of own size
  glm::vec2 anchoredPosition{0.0f}; ///< canvas units from the anchor point to the pivot
  glm::vec2 sizeDelta{100.0f};      ///< canvas units beyond the anchors' span (the size when anchors meet)

  /// The rectangle of an object, added when it has none yet.
  static RectTransform& Of(GameObject& object);

  /// Fills the parent, inset by a margin in canvas units on every side.
  RectTransform& Stretch(float inset = 0.0f);
  /// Sets both anchors, as fractions of the parent's size.
  RectTransform& SetAnchors(glm::vec2 min, glm::vec2 max);
  /// Sets both anchors and the pivot to one point, as fractions.
  RectTransform& SetAnchor(glm::vec2 anchorAndPivot);
  /// Sets sizeDelta, in canvas units.
  RectTransform& SetSize(glm::vec2 size);
  /// Sets anchoredPosition, in canvas units.
  RectTransform& SetPosition(glm::vec2 position);
  /// Sets sizeDelta so the rectangle is size canvas units long on one axis (0 x, 1 y) with its
  /// anchors, for the parent size of the last layout.
  void SetSizeWithCurrentAnchors(int axis, float size);

  /// As of the last layout pass: the rectangle in canvas units (scale not applied).
  const Rect& GetRect() const { return _rect; }
  /// As of the last layout pass: the rectangle on screen in pixels (canvas and local scales applied).
  const Rect& ScreenRect() const { return _screenRect; }
  /// Canvas units to pixels for this rectangle's content.
  glm::vec2 PixelScale() const { return _mapScale; }
  /// A point of GetRect()'s space in pixels on screen.
  glm::vec2 ToScreen(glm::vec2 canvasPoint) const { return _mapOrigin + _mapScale * canvasPoint; }
  /// The content's minimum, preferred and flexible sizes of the last layout, in canvas units.
  const LayoutSizes& Sizes() const { return _sizes; }
  /// The size this rectangle gives itself on an axis: its fitter's choice, else its fields.
  float OwnSize(int axis) const;

  /// First layout pass, children first: gathers the content sizes (the UI system runs it).
  void CalculateLayout();
  /// Second layout pass, parents first: places this rectangle in its parent's, given the
  /// parent's canvas-to-pixel mapping (the UI system runs it).
  void Arrange(const Rect& parentRect, glm::vec2 parentOrigin, glm::vec2 parentScale);
  /// The object's enabled graphic, or null.
  Graphic* GetGraphic() const { return _graphic; }
  /// The object's enabled layout element, or null.
  LayoutElement* GetLayoutElement() const { return _element; }
  /// True when a layout element asks the parent's group to skip this rectangle.
  bool IgnoresLayout() const;

  /// The parts of this object's UI, kept by the parts themselves while they are enabled, so
  /// a frame's passes need no component lookups. A part gives its object a rectangle.
  template <class T> static void AttachPart(T& part) { Of(part.GetGameObject()).Slot(&part) = &part; }
  /// Forgets a part that leaves (see AttachPart).
  template <class T> static void DetachPart(T& part) {
    if (auto* rect = part.GetGameObject().template GetComponent<RectTransform>(); rect && rect->Slot(&part) == &part)
      rect->Slot(&part) = nullptr;
  }
  /// Becomes its object's rectangle for ChildRect and picks up the parts already enabled.
  void OnEnable() override;
  /// Stops being found by ChildRect and forgets the parts.
  void OnDisable() override;
  /// Drops its object's entry.
  void OnDestroy() override;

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

/// The enabled rectangle of an active child object (each UI object has one), or null.
RectTransform* ChildRect(const Transform& child);

} // namespace Engine
