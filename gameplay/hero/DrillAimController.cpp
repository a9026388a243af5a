/*
 * Derives the picture's aim from the drill's local offset and lays a running spin under it.
 */
#include "gameplay/hero/DrillAimController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Gameplay {

namespace {
// A drill resting at the centre keeps its last aim.
constexpr float MinOffset = 0.05f;
} // namespace

void DrillAimController::LateUpdate() {
  if (!drill || !bit) return;
  const glm::vec3 offset = drill->LocalPosition();
  // The picture points along +y, hence the 90: an offset of (1, 0) gives -90 degrees, (0, 1) gives
  // 0.
  if (std::hypot(offset.x, offset.y) > MinOffset) _angle = glm::degrees(std::atan2(offset.y, offset.x)) - 90.0f;
  _spin = std::fmod(_spin + spinSpeed * Engine::Time::DeltaTime(), 360.0f);
  const glm::quat aim = glm::angleAxis(glm::radians(_angle), glm::vec3(0, 0, 1));
  // The spin acts first, about the cone's own axis, and the aim then tilts the result.
  bit->SetLocalRotation(aim * glm::angleAxis(glm::radians(_spin), glm::vec3(0, 1, 0)));
}

} // namespace Gameplay
