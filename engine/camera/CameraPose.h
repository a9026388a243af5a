#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

/// Where a camera is, where it looks and how wide it sees: the result of a virtual camera,
/// or of a blend of two.
struct CameraPose {
  glm::vec3 Position{0.0f};                   ///< world position in metres
  glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f}; ///< world rotation; the camera looks along its +z
  float FieldOfView = 60.0f;                  ///< vertical, in degrees

  /// Mix of a and b at t (0 = a, 1 = b): positions and field of view lerp, rotations slerp.
  static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t) {
    return {a.Position + (b.Position - a.Position) * t, glm::slerp(a.Rotation, b.Rotation, t),
            a.FieldOfView + (b.FieldOfView - a.FieldOfView) * t};
  }
};

} // namespace Engine
