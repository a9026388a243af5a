#include "engine/core/Random.h"

namespace Engine {
namespace {
std::mt19937_64& Gen() {
  static std::mt19937_64 gen{std::random_device{}()};
  return gen;
}
} // namespace

void Random::Seed(uint64_t seed) { Gen().seed(seed); }
std::mt19937_64& Random::Generator() { return Gen(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(Gen());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // Draw on a closed grid so both ends can come out.
  constexpr uint32_t steps = 1u << 24;
  uint32_t k = std::uniform_int_distribution<uint32_t>(0, steps)(Gen());
  return min + (max - min) * (static_cast<float>(k) / static_cast<float>(steps));
}

float Random::Value() { return Range(0.0f, 1.0f); }

} // namespace Engine
