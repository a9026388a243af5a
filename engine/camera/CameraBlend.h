#pragma once
#include <string>

namespace Engine {

// The shape of a blend between two virtual cameras over its time.
enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear };

struct CameraBlend {
  BlendStyle Style = BlendStyle::EaseInOut;
  float Time = 2.0f; // seconds

  bool IsCut() const { return Style == BlendStyle::Cut || Time <= 0.0f; }
  // Weight of the incoming camera at progress t (0..1, clamped).
  float Weight(float t) const;
};

// A blend used from one named camera to another instead of the brain's default. Either name
// may be CustomBlend::AnyCamera.
struct CustomBlend {
  static constexpr const char* AnyCamera = "*";
  std::string From;
  std::string To;
  CameraBlend Blend;
};

} // namespace Engine
