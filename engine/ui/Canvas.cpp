/*
 * Scales a tree of rectangles to the screen, draws it and finds what lies under a pointer. Layout
 * fixes the scale and arranges the tree, and Draw and Raycast then walk the result, so it has to
 * run first and again when the screen size changes. Drawing goes parent first and hit testing runs
 * exactly the other way, so the graphic on top gets the pointer. Enabling and disabling register
 * the canvas with UiSystem and remove it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IUiPointerTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// A parent draws before its children, so they cover it, and later siblings cover earlier ones. An
// inactive child hides its whole subtree.
void DrawTree(RectTransform& rect, ScreenBatch& batch) {
  if (Graphic* graphic = rect.GetGraphic()) graphic->Draw(batch, rect);
  for (Transform* child : rect.GetTransform().Children())
    if (child->GetGameObject().ActiveSelf())
      if (RectTransform* childRect = ChildRect(*child)) DrawTree(*childRect, batch);
}

bool HitsGraphic(const RectTransform& rect, glm::vec2 point) {
  const Graphic* graphic = rect.GetGameObject().GetComponent<Graphic>();
  return graphic && graphic->raycastTarget && graphic->IsActiveAndEnabled() && rect.ScreenRect().Contains(point);
}

// Climbs from the hit object to the canvas root, inclusive. The nearest enabled target decides: if
// it refuses the pointer the result is null, and its ancestors are not asked.
IUiPointerTarget* TargetAbove(const GameObject& hit, const Transform& canvasRoot) {
  for (const Transform* t = &hit.GetTransform(); t; t = t->Parent()) {
    for (const auto& c : t->GetGameObject().Components()) {
      auto* target = dynamic_cast<IUiPointerTarget*>(c.get());
      if (target && c->IsAlive() && c->IsActiveAndEnabled()) return target->AcceptsPointer() ? target : nullptr;
    }
    if (t == &canvasRoot) break;
  }
  return nullptr;
}

// Last drawn first: children (last to first) before their parent.
const RectTransform* TopmostHit(const RectTransform& rect, glm::vec2 point) {
  // The parent's own rectangle is tested last and does not limit its children, so a child reaching
  // outside it can still be hit.
  const auto& children = rect.GetTransform().Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (!(*it)->GetGameObject().ActiveSelf()) continue;
    if (const RectTransform* childRect = ChildRect(**it))
      if (const RectTransform* hit = TopmostHit(*childRect, point)) return hit;
  }
  return HitsGraphic(rect, point) ? &rect : nullptr;
}

} // namespace

float Canvas::ComputeScaleFactor(glm::vec2 screen) const {
  // The lower bound keeps Layout's division by the scale finite.
  if (uiScaleMode == CanvasScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
  const glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1.0f));
  const glm::vec2 ratio = glm::max(screen, glm::vec2(1.0f)) / reference;
  switch (screenMatchMode) {
  case ScreenMatchMode::Expand:
    return std::min(ratio.x, ratio.y);
  case ScreenMatchMode::Shrink:
    return std::max(ratio.x, ratio.y);
  case ScreenMatchMode::MatchWidthOrHeight:
    break;
  }
  // Blending in log space treats halving and doubling alike.
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // With ratios 2 and 0.5 and a match of 0.5, the logs 1 and -1 average to 0, giving scale 1; a
  // plain average would give 1.25.
  return std::exp2(std::log2(ratio.x) * (1.0f - match) + std::log2(ratio.y) * match);
}

RectTransform& Canvas::Root() { return RectTransform::Of(GetGameObject()); }

// The walk does not stop at the first canvas found, so the outermost one wins; without a canvas
// above, it is this one.
const Canvas& Canvas::RootCanvas() const {
  const Canvas* root = this;
  for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
    if (const auto* c = t->GetGameObject().GetComponent<Canvas>()) root = c;
  return *root;
}

bool Canvas::IsNested() const { return &RootCanvas() != this; }

void Canvas::Layout(glm::vec2 screen) {
  _scale = ComputeScaleFactor(screen);
  // Size in canvas units: a 1920 x 1080 screen at scale 1.5 is laid out as 1280 x 720, and Arrange
  // receives the scale to get back to pixels.
  _size = screen / _scale;
  RectTransform& root = Root();
  root.Stretch();
  root.CalculateLayout();
  root.Arrange({0.0f, 0.0f, _size.x, _size.y}, glm::vec2(0.0f), glm::vec2(_scale));
}

void Canvas::Draw(ScreenBatch& batch) { DrawTree(Root(), batch); }

IUiPointerTarget* Canvas::Raycast(glm::vec2 screenPoint, bool& hitGraphic) const {
  const RectTransform* root = GetGameObject().GetComponent<RectTransform>();
  const RectTransform* hit = root ? TopmostHit(*root, screenPoint) : nullptr;
  // Set even when no target accepts the pointer, so a caller can tell a blocked pointer from one
  // over empty space.
  hitGraphic = hit != nullptr;
  return hit ? TargetAbove(hit->GetGameObject(), GetTransform()) : nullptr;
}

void Canvas::OnEnable() { UiSystem::Register(*this); }

void Canvas::OnDisable() { UiSystem::Unregister(*this); }

} // namespace Engine
