/*
 * Works out the camera's matrices and the conversions between world, viewport and screen points.
 * Matrices are rebuilt from the transform and fields at every call, so nothing needs refreshing
 * after an edit. Screen conversions go by way of viewport points and PixelRect, which follows the
 * current screen size. Enabling, disabling and destruction keep the shared camera list, which Main
 * searches.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/detail/RenderList.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {
// Enabled ones, for the renderer to walk; kept by the runtime.
Detail::RenderList<Camera>& List() { return Detail::EnabledList<Camera>(); }

// Keeps the sign while holding w at least 1e-7 away from zero, so a point level with the camera
// does not divide by zero.
float SafeW(float w) { return std::abs(w) < 1e-7f ? (w < 0.0f ? -1e-7f : 1e-7f) : w; }
} // namespace

Camera::~Camera() { List().Remove(_slot); }

void Camera::OnEnable() { List().Add(this, _slot); }
void Camera::OnDisable() { List().Remove(_slot); }

const std::vector<Camera*>& Camera::AllCameras() { return List().Items(); }

// Null when no camera is enabled. On equal depths the first one met wins, and list order is not
// fixed, so use distinct depths where it matters.
Camera* Camera::Main() {
  Camera* best = nullptr;
  for (Camera* c : AllCameras())
    if (!best || c->depth < best->depth) best = c;
  return best;
}

Rect Camera::PixelRect() const {
  glm::vec2 screen(RenderSystem::ScreenSize());
  return {viewportRect.X * screen.x, viewportRect.Y * screen.y, viewportRect.Width * screen.x,
          viewportRect.Height * screen.y};
}

float Camera::Aspect() const {
  Rect r = PixelRect();
  return r.Height > 0.0f && r.Width > 0.0f ? r.Width / r.Height : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  return glm::inverse(glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation()));
}

glm::mat4 Camera::ProjectionMatrix() const {
  const float aspect = Aspect();
  if (orthographic)
    return glm::orthoLH_NO(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize, orthographicSize,
                           nearClipPlane, farClipPlane);
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
  glm::vec4 clip = ProjectionMatrix() * view;
  // In perspective w is the view depth: behind the camera it is negative and the point comes out
  // mirrored, so check z before using x and y.
  glm::vec2 ndc = glm::vec2(clip) / SafeW(clip.w);
  return {ndc * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
  Rect r = PixelRect();
  return {r.Width > 0 ? (screen.x - r.X) / r.Width : 0.0f, r.Height > 0 ? (screen.y - r.Y) / r.Height : 0.0f, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
  Rect r = PixelRect();
  return {r.X + viewport.x * r.Width, r.Y + viewport.y * r.Height, viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  // In perspective the view widens with distance: at 60 degrees and z = 10 the half height is
  // tan(30 degrees) * 10 = 5.77 metres.
  const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * viewport.z;
  glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
  glm::vec3 local(ndc.x * halfHeight * Aspect(), ndc.y * halfHeight, viewport.z);
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * local;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
  // Two points a metre apart in depth give the direction for both projections: away from the eye
  // in perspective, parallel to forward in orthographic.
  glm::vec3 nearPoint = ViewportToWorldPoint({viewport, nearClipPlane});
  glm::vec3 farPoint = ViewportToWorldPoint({viewport, nearClipPlane + 1.0f});
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  return ViewportPointToRay(glm::vec2(ScreenToViewportPoint({screen, 0.0f})));
}

} // namespace Engine
