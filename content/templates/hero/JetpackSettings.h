#pragma once
#include <string_view>

namespace Content {

// The hero template's jetpack hum (configuration: hero.json's jetpack).
struct JetpackSettings {
  static constexpr std::string_view AssetKind = "jetpack settings";

  float idlePitch = 0.8f;
  float idleVolume = 0.3f;
  float maxMovePitch = 1.5f;
  float pitchChangeSpeed = 5.0f;
  float maxVelocity = 6.0f;
  float maxVolume = 0.75f;
};

} // namespace Content
