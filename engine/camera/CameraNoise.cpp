#include "engine/camera/CameraNoise.h"

#include "engine/camera/PerlinNoise.h"

#include <cmath>

namespace Engine {

void CameraNoise::Advance(float scaledDelta, float unscaledDelta) {
  _time += (useUnscaledTime ? unscaledDelta : scaledDelta) * FrequencyGain;
  // Noise repeats nowhere, but floats lose precision far from zero: wrap after a long while.
  if (_time > 100000.0f) _time = std::fmod(_time, 100000.0f);
}

glm::vec3 CameraNoise::PositionOffset() const { return Sample(positionAmplitude, 0.0f); }

glm::vec3 CameraNoise::RotationOffset() const { return Sample(rotationAmplitude, 101.0f); }

glm::vec3 CameraNoise::Sample(const glm::vec3& amplitude, float seed) const {
  if (AmplitudeGain == 0.0f) return glm::vec3{0.0f};
  const float x = _time * frequency;
  // Far-apart offsets give each axis its own, unrelated wobble.
  const glm::vec3 n{PerlinNoise(x + seed + 0.0f), PerlinNoise(x + seed + 37.0f), PerlinNoise(x + seed + 71.0f)};
  return amplitude * n * AmplitudeGain;
}

} // namespace Engine
