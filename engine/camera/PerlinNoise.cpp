#include "engine/camera/PerlinNoise.h"

#include <cmath>
#include <cstdint>

namespace Engine {
namespace {
float Gradient(int32_t i) {
  uint32_t h = static_cast<uint32_t>(i) * 0x9E3779B1u;
  h ^= h >> 15;
  h *= 0x85EBCA77u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
}
} // namespace

float PerlinNoise(float x) {
  const float cell = std::floor(x);
  const float f = x - cell;
  const auto i = static_cast<int32_t>(cell);
  const float fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
  const float a = Gradient(i) * f;
  const float b = Gradient(i + 1) * (f - 1.0f);
  // Two slopes of at most 1 meet at half a unit: scale the peak back up to about 1.
  return 2.0f * (a + (b - a) * fade);
}

} // namespace Engine
