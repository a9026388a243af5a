#pragma once
#include <cstdint>

namespace Engine {

// The vibration patterns a phone's haptics service offers.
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

// How a preset feels on a game controller's two rumble motors.
struct HapticPattern {
  float LowFrequency;  // 0..1, the heavy motor
  float HighFrequency; // 0..1, the light motor
  uint32_t DurationMs;
};

// Stand-in for the phone's haptics service: with haptics enabled and a game controller that
// can rumble, a preset rumbles it; otherwise playing does nothing (never an error). Off until
// enabled, as the player's setting starts off.
class Haptics {
public:
  static bool Enabled();
  static void SetEnabled(bool enabled);
  static HapticPattern PatternOf(HapticPreset preset);
  static void Play(HapticPreset preset);
};

} // namespace Engine
