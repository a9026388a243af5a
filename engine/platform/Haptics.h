#pragma once
#include <cstdint>

namespace Engine {

/// The vibration patterns a phone's haptics service offers.
enum class HapticPreset {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

/// How a preset feels on a game controller's two rumble motors.
struct HapticPattern {
  float LowFrequency;  ///< 0..1 strength of the heavy motor
  float HighFrequency; ///< 0..1 strength of the light motor
  uint32_t DurationMs; ///< milliseconds
};

/// Stand-in for the phone's haptics service: with haptics enabled and a game controller that
/// can rumble, a preset rumbles it; otherwise playing does nothing (never an error). Off until
/// enabled, as the player's setting starts off.
class Haptics {
public:
  /// The player's vibration setting as last set; false until set.
  static bool Enabled();
  /// Follows the player's vibration setting.
  static void SetEnabled(bool enabled);
  /// The rumble a preset plays.
  static HapticPattern PatternOf(HapticPreset preset);
  /// Rumbles the first controller that can, when enabled; otherwise does nothing.
  static void Play(HapticPreset preset);
};

} // namespace Engine
