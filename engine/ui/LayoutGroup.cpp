/*
 * Measures and places a rectangle's children along a main axis and a cross axis, so the same code
 * serves either direction. ContributeLayout reports what the children need; ArrangeChildren shares
 * out the size the rectangle actually got and writes it into the children's anchor fields. Both
 * read children through ChildSizes, so measuring and placing agree. The group's own rectangle must
 * be laid out before its children are arranged.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

// Skipped children take neither size nor spacing. The measuring and placing passes must visit the
// same children, or the totals would not match the sizes handed out.
template <typename F> void ForEachLaidOutChild(const RectTransform& self, F&& f) {
  for (Transform* child : self.GetTransform().Children()) {
    if (!child->GetGameObject().ActiveSelf()) continue;
    RectTransform* rect = ChildRect(*child);
    if (rect && !rect->IgnoresLayout()) f(*rect);
  }
}

struct AxisTotals {
  float Min = 0.0f;
  float Preferred = 0.0f;
  float Flexible = 0.0f;
  int Count = 0;
};

// From the top-left corner of the parent, y down, to the child's anchor fields.
void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
  child.anchorMin = child.anchorMax = {0.0f, 1.0f};
  child.sizeDelta = size;
  // Gives the pivot's position from the parent's top-left with y up. A topLeft of (10, 20), size
  // (100, 40) and centred pivot yield (60, -40).
  child.anchoredPosition = {topLeft.x + child.pivot.x * size.x, -topLeft.y - size.y + child.pivot.y * size.y};
}

} // namespace

void LayoutGroup::OnEnable() { RectTransform::AttachPart<LayoutGroup>(*this); }

void LayoutGroup::OnDisable() { RectTransform::DetachPart<LayoutGroup>(*this); }

LayoutSizes LayoutGroup::ChildSizes(const RectTransform& child) const {
  LayoutSizes s = child.Sizes();
  for (int axis = 0; axis < 2; ++axis) {
    // On an axis the group does not control, the child's own size is both minimum and preferred,
    // so the group reserves exactly that.
    if (!Controls(axis)) s.Min[axis] = s.Preferred[axis] = child.OwnSize(axis);
    // Forced expansion gives a share of at least 1 and keeps a larger one.
    if (ForceExpand(axis)) s.Flexible[axis] = std::max(s.Flexible[axis], 1.0f);
  }
  return s;
}

void LayoutGroup::ContributeLayout(LayoutSizes& sizes, const RectTransform& self) const {
  const int main = MainAxis();
  const int cross = 1 - main;
  glm::vec2 min{0.0f}, preferred{0.0f};
  int count = 0;
  ForEachLaidOutChild(self, [&](const RectTransform& child) {
    const LayoutSizes s = ChildSizes(child);
    min[main] += s.Min[main];
    preferred[main] += s.Preferred[main];
    min[cross] = std::max(min[cross], s.Min[cross]);
    preferred[cross] = std::max(preferred[cross], s.Preferred[cross]);
    ++count;
  });
  // Gaps lie between children: three children make two gaps, and an empty group makes none rather
  // than minus one.
  const float gaps = spacing * float(std::max(0, count - 1));
  min[main] += gaps;
  preferred[main] += gaps;
  // The maximum keeps any larger size already contributed for this object.
  sizes.Min = glm::max(sizes.Min, min + PaddingSize());
  sizes.Preferred = glm::max(sizes.Preferred, preferred + PaddingSize());
}

void LayoutGroup::ArrangeChildren(const RectTransform& self) const {
  const int main = MainAxis();
  const int cross = 1 - main;
  // Padding larger than the rectangle leaves an inner size of zero, not a negative one.
  const glm::vec2 inner = glm::max(glm::vec2(0.0f), self.GetRect().Size() - PaddingSize());
  AxisTotals totals;
  ForEachLaidOutChild(self, [&](const RectTransform& child) {
    const LayoutSizes s = ChildSizes(child);
    totals.Min += s.Min[main];
    totals.Preferred += s.Preferred[main];
    totals.Flexible += s.Flexible[main];
    ++totals.Count;
  });
  const float available = inner[main] - spacing * float(std::max(0, totals.Count - 1));
  const float extra = available - totals.Preferred;
  // How far children sit between minimum and preferred when space is short. Totals of 100 and 200
  // with 150 available give 0.5; below 100 it stays 0, so children keep their minimum and
  // overflow. Equal totals would divide by zero.
  const float shrink = totals.Preferred > totals.Min
                           ? std::clamp((available - totals.Min) / (totals.Preferred - totals.Min), 0.0f, 1.0f)
                           : 0.0f;
  const auto mainSize = [&](const LayoutSizes& s) {
    if (!Controls(main)) return s.Preferred[main];
    if (extra < 0.0f) return s.Min[main] + (s.Preferred[main] - s.Min[main]) * shrink;
    // Spare space is split by flexible share: 60 extra over shares of 1 and 2 adds 20 and 40. With
    // no shares, children keep their preferred size.
    return s.Preferred[main] + (totals.Flexible > 0.0f ? extra * s.Flexible[main] / totals.Flexible : 0.0f);
  };
  const auto crossSize = [&](const LayoutSizes& s) {
    if (!Controls(cross)) return s.Preferred[cross];
    // A flexible child fills the cross axis; others stop at their preferred size. Neither goes
    // below its minimum.
    if (s.Flexible[cross] > 0.0f) return std::max(s.Min[cross], inner[cross]);
    // The inner maximum keeps the clamp's bounds in order when a minimum exceeds the preferred
    // size.
    return std::clamp(inner[cross], s.Min[cross], std::max(s.Min[cross], s.Preferred[cross]));
  };

  float used = spacing * float(std::max(0, totals.Count - 1));
  ForEachLaidOutChild(self, [&](const RectTransform& child) { used += mainSize(ChildSizes(child)); });
  // Fractions measured from the top-left, y down.
  const glm::vec2 align = AnchorFraction(childAlignment);
  const glm::vec2 fromTopLeft{align.x, 1.0f - align.y};
  // Alignment moves the whole row only by space the children left unused; when they overflow, the
  // row starts at the leading edge.
  float cursor = std::max(0.0f, inner[main] - used) * fromTopLeft[main];
  ForEachLaidOutChild(self, [&](RectTransform& child) {
    const LayoutSizes s = ChildSizes(child);
    glm::vec2 size, offset;
    size[main] = mainSize(s);
    size[cross] = crossSize(s);
    offset[main] = cursor;
    offset[cross] = (inner[cross] - size[cross]) * fromTopLeft[cross];
    Place(child, glm::vec2(padding.left, padding.top) + offset, size);
    cursor += size[main] + spacing;
  });
}

} // namespace Engine
