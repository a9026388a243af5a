#pragma once
#include <glm/vec3.hpp>

namespace Engine {

// A virtual camera's shake channel: smooth noise on position and rotation, scaled at run
// time by AmplitudeGain (0 = still, the default; camera shakes raise it for a while) and sped
// up by FrequencyGain. The profile (amplitudes and frequency) is editor data.
class CameraNoise {
public:
  // Editor-set profile.
  glm::vec3 positionAmplitude{0.15f, 0.15f, 0.05f}; // world units, in the camera's frame
  glm::vec3 rotationAmplitude{0.6f, 0.6f, 0.3f};    // degrees about x, y, z
  float frequency = 3.0f;                           // noise cells per second
  bool useUnscaledTime = false;                     // keep shaking while the game is paused

  float AmplitudeGain = 0.0f;
  float FrequencyGain = 1.0f;

  void Advance(float scaledDelta, float unscaledDelta);
  glm::vec3 PositionOffset() const;
  // Euler angles in degrees.
  glm::vec3 RotationOffset() const;

private:
  glm::vec3 Sample(const glm::vec3& amplitude, float seed) const;
  float _time = 0.0f;
};

} // namespace Engine
