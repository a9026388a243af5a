#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

#include <glm/vec2.hpp>

namespace Engine {

class RectTransform;

/// Places the active children of its rectangle in a row (horizontal) or a column (vertical),
/// top-left first, with padding, spacing and an alignment of the block inside the rectangle.
/// Children's sizes are their own unless the group controls them, in which case each gets its
/// preferred size, grown by its flexible share (or evenly when forced to expand) and shrunk
/// towards its minimum when space is short.
class LayoutGroup : public Component {
public:
  // Editor-set.
  Padding padding;                                   ///< canvas units kept free inside each edge
  float spacing = 0.0f;                              ///< canvas units between neighbouring children
  TextAnchor childAlignment = TextAnchor::UpperLeft; ///< where the block of children sits in the rectangle
  bool controlChildWidth = false;                    ///< the group sets the children's widths
  bool controlChildHeight = false;                   ///< the group sets the children's heights
  bool childForceExpandWidth = false;                ///< every child takes at least a flexible share of 1
  bool childForceExpandHeight = false;               ///< every child takes at least a flexible share of 1

  /// 0: a row (HorizontalLayoutGroup), 1: a column (VerticalLayoutGroup).
  virtual int MainAxis() const = 0;

  /// Adds the children's summed sizes, spacing and padding to the group's own sizes.
  void ContributeLayout(LayoutSizes& sizes, const RectTransform& self) const;
  /// Attaches to the object's rectangle; overrides must call it.
  void OnEnable() override;
  /// Detaches from the object's rectangle; overrides must call it.
  void OnDisable() override;
  /// Writes each laid-out child's anchors, position and size inside self's last rectangle.
  void ArrangeChildren(const RectTransform& self) const;

private:
  bool Controls(int axis) const { return axis == 0 ? controlChildWidth : controlChildHeight; }
  bool ForceExpand(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  LayoutSizes ChildSizes(const RectTransform& child) const;
  glm::vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
};

} // namespace Engine
