#pragma once
#include <glm/glm.hpp>

namespace Engine::Detail {

// Randomness for looks only (particle spread). It is separate from Engine::Random so a seeded
// run's gameplay does not depend on how many particles were drawn.
class VisualRandom {
public:
  static float Value(); // [0, 1)
  static float Range(float min, float max) { return min + (max - min) * Value(); }
  static glm::vec3 OnUnitSphere();
  static glm::vec2 InsideUnitCircle();
};

} // namespace Engine::Detail
