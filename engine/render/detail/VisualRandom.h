#pragma once
#include <glm/glm.hpp>

namespace Engine::Detail {

// Particle spread, drawn from the looks stream (Engine::Random::Looks), so a seeded run's cave
// and gameplay do not depend on how many particles were drawn.
class VisualRandom {
public:
  static float Value(); // [0, 1)
  static float Range(float min, float max) { return min + (max - min) * Value(); }
  static glm::vec3 OnUnitSphere();
  static glm::vec2 InsideUnitCircle();
};

} // namespace Engine::Detail
