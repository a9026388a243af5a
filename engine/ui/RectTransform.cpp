#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

#include <unordered_map>

namespace Engine {
namespace {

template <typename T> void Keep(T*& slot, Component* c) {
  if (slot || !c->IsAlive() || !c->Enabled()) return;
  if (auto* t = dynamic_cast<T*>(c)) slot = t;
}

} // namespace

namespace {
// Enabled rectangles by object: the passes look children up every frame, and a component
// search by type costs a failed dynamic_cast per other component. A disabled rectangle keeps
// its entry, empty, until it is destroyed, so pooled UI that is switched off and on again
// reuses it instead of allocating a node each time.
struct Enabled {
  std::unordered_map<const GameObject*, RectTransform*> Rects;
};
std::unordered_map<const GameObject*, RectTransform*>& EnabledRects() {
  return Runtime::Current().Part<Enabled>().Rects;
}
} // namespace

RectTransform* ChildRect(const Transform& child) {
  const auto& rects = EnabledRects();
  auto it = rects.find(&child.GetGameObject());
  return it == rects.end() ? nullptr : it->second;
}

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
  // Its place in the lookup is made now, while the screen is built, so that enabling it
  // for the first time in play does not allocate.
  EnabledRects().try_emplace(&object, nullptr);
  return *object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Stretch(float inset) {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  anchoredPosition = {0.0f, 0.0f};
  sizeDelta = {-2.0f * inset, -2.0f * inset};
  return *this;
}

RectTransform& RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin = min;
  anchorMax = max;
  return *this;
}

RectTransform& RectTransform::SetAnchor(glm::vec2 anchorAndPivot) {
  anchorMin = anchorMax = pivot = anchorAndPivot;
  return *this;
}

RectTransform& RectTransform::SetSize(glm::vec2 size) {
  sizeDelta = size;
  return *this;
}

RectTransform& RectTransform::SetPosition(glm::vec2 position) {
  anchoredPosition = position;
  return *this;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * _parentSize[axis];
}

// The parts are those of this frame's layout pass, which groups run inside.
bool RectTransform::IgnoresLayout() const { return _element && _element->ignoreLayout; }

// Parts enabled before this rectangle existed (or was enabled) are found once, here.
void RectTransform::OnEnable() {
  EnabledRects()[&GetGameObject()] = this;
  for (const auto& c : GetGameObject().Components()) {
    Keep(_graphic, c.get());
    Keep(_group, c.get());
    Keep(_fitter, c.get());
    Keep(_element, c.get());
  }
}

void RectTransform::OnDisable() {
  if (auto it = EnabledRects().find(&GetGameObject()); it != EnabledRects().end() && it->second == this)
    it->second = nullptr;
  _graphic = nullptr;
  _group = nullptr;
  _fitter = nullptr;
  _element = nullptr;
}

void RectTransform::OnDestroy() {
  if (auto it = EnabledRects().find(&GetGameObject()); it != EnabledRects().end() && !it->second)
    EnabledRects().erase(it);
}

// Post-order: children's sizes are known when a group adds them up.
void RectTransform::CalculateLayout() {
  for (Transform* child : GetTransform().Children())
    if (child->GetGameObject().ActiveSelf())
      if (RectTransform* rect = ChildRect(*child)) rect->CalculateLayout();
  _sizes = {};
  if (_graphic) _graphic->ContributeLayout(_sizes, _rect.Width);
  if (_group) _group->ContributeLayout(_sizes, *this);
  if (_element) _element->Apply(_sizes);
  _sizes.Min = glm::min(_sizes.Min, _sizes.Preferred);
}

float RectTransform::OwnSize(int axis) const {
  const FitMode mode = !_fitter ? FitMode::Unconstrained : axis == 0 ? _fitter->horizontalFit : _fitter->verticalFit;
  if (mode == FitMode::MinSize) return _sizes.Min[axis];
  if (mode == FitMode::PreferredSize) return _sizes.Preferred[axis];
  return sizeDelta[axis] + (anchorMax[axis] - anchorMin[axis]) * _parentSize[axis];
}

void RectTransform::ApplyFitter() {
  if (!_fitter) return;
  const FitMode modes[2] = {_fitter->horizontalFit, _fitter->verticalFit};
  for (int axis = 0; axis < 2; ++axis) {
    if (modes[axis] == FitMode::MinSize) SetSizeWithCurrentAnchors(axis, _sizes.Min[axis]);
    if (modes[axis] == FitMode::PreferredSize) SetSizeWithCurrentAnchors(axis, _sizes.Preferred[axis]);
  }
}

void RectTransform::ComputeRect(const Rect& parentRect) {
  const glm::vec2 lo = parentRect.Min() + anchorMin * parentRect.Size();
  const glm::vec2 hi = parentRect.Min() + anchorMax * parentRect.Size();
  const glm::vec2 size = hi - lo + sizeDelta;
  const glm::vec2 anchorPoint = lo + (hi - lo) * pivot;
  const glm::vec2 min = anchorPoint + anchoredPosition - pivot * size;
  _rect = {min.x, min.y, size.x, size.y};
}

// Pre-order: a group places its children before they compute their own rectangles.
void RectTransform::Arrange(const Rect& parentRect, glm::vec2 parentOrigin, glm::vec2 parentScale) {
  _parentSize = parentRect.Size();
  ApplyFitter();
  ComputeRect(parentRect);
  const glm::vec2 pivotPoint = _rect.Min() + pivot * _rect.Size();
  const glm::vec2 local = glm::vec2(GetTransform().LocalScale());
  _mapOrigin = parentOrigin + parentScale * (pivotPoint - local * pivotPoint);
  _mapScale = parentScale * local;
  const glm::vec2 screenMin = ToScreen(_rect.Min());
  _screenRect = {screenMin.x, screenMin.y, _rect.Width * _mapScale.x, _rect.Height * _mapScale.y};
  if (_group) _group->ArrangeChildren(*this);
  for (Transform* child : GetTransform().Children())
    if (child->GetGameObject().ActiveSelf())
      if (RectTransform* rect = ChildRect(*child)) rect->Arrange(_rect, _mapOrigin, _mapScale);
}

} // namespace Engine
