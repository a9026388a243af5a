#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// Where a camera is, where it looks and how wide it sees: the result of a virtual camera,
// or of a blend of two.
struct CameraPose {
  glm::vec3 Position{0.0f};
  glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float FieldOfView = 60.0f;

  static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t) {
    return {a.Position + (b.Position - a.Position) * t, glm::slerp(a.Rotation, b.Rotation, t),
            a.FieldOfView + (b.FieldOfView - a.FieldOfView) * t};
  }
};

} // namespace Engine
