#include "engine/render/detail/VisualRandom.h"

#include <cstdint>
#include <glm/gtc/constants.hpp>

namespace Engine::Detail {
namespace {
uint64_t g_state = 0x9E3779B97F4A7C15ull;
}

float VisualRandom::Value() {
  // xorshift64*: fast, and plenty for scattering sparks.
  g_state ^= g_state >> 12;
  g_state ^= g_state << 25;
  g_state ^= g_state >> 27;
  return float((g_state * 0x2545F4914F6CDD1Dull) >> 40) / float(1u << 24);
}

glm::vec3 VisualRandom::OnUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float a = Range(0.0f, glm::two_pi<float>());
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

glm::vec2 VisualRandom::InsideUnitCircle() {
  float a = Range(0.0f, glm::two_pi<float>());
  float r = std::sqrt(Value());
  return {r * std::cos(a), r * std::sin(a)};
}

} // namespace Engine::Detail
