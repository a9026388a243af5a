/*
 * Fits a camera to the screen by trigonometry on its vertical field of view: Update works out a
 * distance that is wide enough for the wanted columns, then uses that same distance to cap the
 * camera's height.
 */
#include "content/run/DigCameraFit.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace Content {

// For example, 60 degrees, an aspect of 0.5 and 9.5 columns need 9.5 / (2 * 0.577 * 0.5), about
// 16.5 metres, so a base of 12 gives way.
float DigCameraDistance(float fieldOfViewDegrees, float aspect, float minColumns, float baseDistance) {
  const float halfHeightPerMetre = std::tan(glm::radians(fieldOfViewDegrees) * 0.5f);
  if (aspect <= 0.0f || halfHeightPerMetre <= 0.0f) return baseDistance;
  // The width seen at distance d is 2 d tan(fov / 2) aspect.
  return std::max(baseDistance, minColumns / (2.0f * halfHeightPerMetre * aspect));
}

float DigCameraHighest(float fieldOfViewDegrees, float distance, float viewTop) {
  return viewTop - distance * std::tan(glm::radians(fieldOfViewDegrees) * 0.5f);
}

void DigCameraFit::Update() {
  if (!virtualCamera) return;
  const glm::ivec2 screen = Engine::RenderSystem::ScreenSize();
  // A zero height gives aspect 0, which keeps baseDistance instead of dividing by zero.
  const float aspect = screen.y > 0 ? float(screen.x) / float(screen.y) : 0.0f;
  const float distance = DigCameraDistance(virtualCamera->fieldOfView, aspect, minColumns, baseDistance);
  virtualCamera->followOffset.z = -distance;
  virtualCamera->followMax.y = DigCameraHighest(virtualCamera->fieldOfView, distance, viewTop);
}

} // namespace Content
