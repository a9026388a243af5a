#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

#include <glm/vec2.hpp>

namespace Engine {

class RectTransform;

// Places the active children of its rectangle in a row (horizontal) or a column (vertical),
// top-left first, with padding, spacing and an alignment of the block inside the rectangle.
// Children's sizes are their own unless the group controls them, in which case each gets its
// preferred size, grown by its flexible share (or evenly when forced to expand) and shrunk
// towards its minimum when space is short.
class LayoutGroup : public Component {
public:
  // Editor-set.
  Padding padding;
  float spacing = 0.0f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool controlChildWidth = false;
  bool controlChildHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  // 0: a row (HorizontalLayoutGroup), 1: a column (VerticalLayoutGroup).
  virtual int MainAxis() const = 0;

  void ContributeLayout(LayoutSizes& sizes, const RectTransform& self) const;
  void OnEnable() override;
  void OnDisable() override;
  void ArrangeChildren(const RectTransform& self) const;

private:
  bool Controls(int axis) const { return axis == 0 ? controlChildWidth : controlChildHeight; }
  bool ForceExpand(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  LayoutSizes ChildSizes(const RectTransform& child) const;
  glm::vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
};

} // namespace Engine
