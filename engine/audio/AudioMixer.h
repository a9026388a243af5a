#pragma once
#include "engine/audio/AudioGroup.h"

#include <string>
#include <string_view>

namespace Engine {

/// The game's one mixer: groups "Master", "Music" and "Sfx" (both under Master) and "Ui"
/// (under Sfx), with exposed volume parameters "MasterVolume", "MusicVolume", "SfxVolume" and
/// "UiVolume", in decibels from -80 (silent) to +20.
class AudioMixer {
public:
  /// dB at and below which a group is silent.
  static constexpr float SilentDecibels = -80.0f;
  /// The loudest a group may be set, in dB.
  static constexpr float MaxDecibels = 20.0f;

  /// The group every other group is under.
  static AudioGroup& Master();
  /// Null when there is no group of that name.
  static AudioGroup* FindGroup(std::string_view name);
  /// Adds a group under parent, or returns the existing one of that name.
  static AudioGroup& AddGroup(std::string name, AudioGroup& parent, std::string parameter);

  /// False (with a warning) for an unknown parameter or a value that is not a number; values
  /// are clamped to [SilentDecibels, MaxDecibels].
  static bool SetFloat(std::string_view parameter, float decibels);
  /// The parameter's group volume in dB; false for an unknown parameter.
  static bool GetFloat(std::string_view parameter, float& decibels);
  /// Every group back to 0 dB.
  static void ResetVolumes();

  /// -80 dB and below is silence (0); 0 dB is 1.
  static float DecibelsToGain(float decibels);
  /// 0 and below is SilentDecibels; clamped to [SilentDecibels, MaxDecibels].
  static float GainToDecibels(float gain);
};

} // namespace Engine
