#pragma once
#include <string_view>

namespace Gameplay {

// The jetpack hum's pitch and volume, idle and at top speed (configuration: hero.json's jetpack).
struct JetpackSettings {
  static constexpr std::string_view AssetKind = "jetpack settings";

  float idlePitch = 0.8f;
  float idleVolume = 0.3f;
  // Reached at maxVelocity; pitchChangeSpeed is the share of the way eased per second.
  float maxMovePitch = 1.5f;
  float pitchChangeSpeed = 5.0f;
  float maxVelocity = 6.0f;
  float maxVolume = 0.75f;
};

} // namespace Gameplay
