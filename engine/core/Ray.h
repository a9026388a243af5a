#pragma once
#include <glm/glm.hpp>

namespace Engine {

/// A half-line in world space: cameras make them from screen points, physics casts them.
struct Ray {
  glm::vec3 Origin{0.0f};                ///< world, metres
  glm::vec3 Direction{0.0f, 0.0f, 1.0f}; ///< unit length

  /// The point distance metres along the ray.
  glm::vec3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

} // namespace Engine
