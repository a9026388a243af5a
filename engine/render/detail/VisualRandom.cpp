/*
 * Shapes random values from the looks stream into floats, directions and points in a disc, spread
 * evenly.
 */
#include "engine/render/detail/VisualRandom.h"

#include "engine/core/Random.h"

#include <glm/gtc/constants.hpp>

namespace Engine::Detail {

// The top 24 bits are exact in a float and stay below 1.
float VisualRandom::Value() { return static_cast<float>(Random::Looks().Next() >> 40) / static_cast<float>(1u << 24); }

glm::vec3 VisualRandom::OnUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float a = Range(0.0f, glm::two_pi<float>());
  // Slices of equal height have equal area on a sphere, so a uniform z spreads evenly; max absorbs
  // rounding below zero.
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

glm::vec2 VisualRandom::InsideUnitCircle() {
  float a = Range(0.0f, glm::two_pi<float>());
  // Area grows with the radius squared: a quarter of the points belong within 0.5, and sqrt(0.25)
  // is 0.5.
  float r = std::sqrt(Value());
  return {r * std::cos(a), r * std::sin(a)};
}

} // namespace Engine::Detail
