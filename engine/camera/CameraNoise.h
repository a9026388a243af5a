#pragma once
#include <glm/vec3.hpp>

namespace Engine {

/// A virtual camera's shake channel: smooth noise on position and rotation, scaled at run time by
/// AmplitudeGain and sped up by FrequencyGain. The profile (amplitudes and frequency) is editor data.
class CameraNoise {
public:
  // Editor-set profile.
  glm::vec3 positionAmplitude{0.15f, 0.15f, 0.05f}; ///< metres at gain 1, along the camera's own axes
  glm::vec3 rotationAmplitude{0.6f, 0.6f, 0.3f};    ///< degrees about x, y, z at gain 1
  float frequency = 3.0f;                           ///< noise cells per second at gain 1
  bool useUnscaledTime = false;                     ///< keep shaking while the game is paused

  /// Multiplies both amplitudes: 0 = still (the default); camera shakes raise it for a while.
  float AmplitudeGain = 0.0f;
  /// Multiplies the speed the noise runs at; 1 = the profile's frequency.
  float FrequencyGain = 1.0f;

  /// Runs the noise on by a frame: scaled or unscaled delta in seconds, as useUnscaledTime says.
  void Advance(float scaledDelta, float unscaledDelta);
  /// Current position offset in metres, along the camera's own axes.
  glm::vec3 PositionOffset() const;
  /// Current rotation offset as Euler angles in degrees.
  glm::vec3 RotationOffset() const;

private:
  glm::vec3 Sample(const glm::vec3& amplitude, float seed) const;
  float _time = 0.0f;
};

} // namespace Engine
