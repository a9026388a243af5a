/*
 * LateUpdate projects the target's position plus offset to the screen, turns it into an anchored
 * position and moves the rectangle towards it. The setters only store handles, so a change takes
 * effect at the next update. Without a target, canvas, rectangle or camera the update returns
 * early, leaving position and visibility as they were.
 */
#include "lib/ui/WorldTargetPin.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Kiv::UI {

void WorldTargetPin::SetCanvas(Engine::Canvas* value) { canvas = value; }

void WorldTargetPin::SetCamera(Engine::Camera* camera) { _activeCamera = camera; }

void WorldTargetPin::SetTarget(Engine::Transform* target) {
  _currentTarget = target ? &target->GetGameObject() : nullptr;
}

Engine::Transform* WorldTargetPin::Target() const {
  if (Engine::GameObject* o = overrideTarget.Get()) return &o->GetTransform();
  if (Engine::GameObject* o = _currentTarget.Get()) return &o->GetTransform();
  return nullptr;
}

void WorldTargetPin::SetShown(bool shown) {
  if (Engine::GameObject* element = guiElement.Get(); element && element->ActiveSelf() != shown)
    element->SetActive(shown);
}

glm::vec2 WorldTargetPin::DesiredPosition(glm::vec2 p, float s, glm::vec2 screenSize, glm::vec2 anchorMax) {
  const int halfWidth = int(screenSize.x / s) / 2;
  const int halfHeight = int(screenSize.y / s) / 2;
  // Dividing by s turns pixels into canvas units. On a 1920 wide screen at s = 2, halfWidth is
  // 480; with anchorMax.x 0.5, p.x = 1920 gives 960 - 480 = 480, and the middle, 960, gives 0.
  return {p.x / s - 2.0f * anchorMax.x * float(halfWidth), p.y / s - 2.0f * anchorMax.y * float(halfHeight)};
}

void WorldTargetPin::LateUpdate() {
  Engine::Transform* target = Target();
  Engine::Canvas* pinCanvas = canvas.Get();
  Engine::RectTransform* rect = layoutRect.Get();
  if (!target || !pinCanvas || !rect) return;
  if (!_activeCamera) _activeCamera = Engine::Camera::Main();
  Engine::Camera* camera = _activeCamera.Get();
  if (!camera) return;
  const glm::vec3 p = camera->WorldToScreenPoint(target->Position() + offset);
  const float s = pinCanvas->ScaleFactor();
  if (p.z / s < 0.0f) {
    SetShown(false);
    return;
  }
  SetShown(true);
  glm::vec2 desired = DesiredPosition(glm::vec2(p), s, glm::vec2(Engine::RenderSystem::ScreenSize()), rect->anchorMax);
  const glm::vec2 current = rect->anchoredPosition;
  if (constraintX) desired.x = current.x;
  if (constraintY) desired.y = current.y;
  // Each update covers a share of the remaining distance: at 0.25, a rectangle at 0 bound for 100
  // moves to 25, then 43.75. A constrained axis has no distance left, so it stays.
  rect->anchoredPosition = current + (desired - current) * std::clamp(smoothFactor, 0.0f, 1.0f);
}

} // namespace Kiv::UI
