#pragma once
#include <string>

namespace Engine {

/// The shape of a blend between two virtual cameras over its time.
enum class BlendStyle {
  Cut,       ///< no blend: the new camera shows at once
  EaseInOut, ///< smoothstep: slow start, slow end
  EaseIn,    ///< quadratic: slow start
  EaseOut,   ///< quadratic: slow end
  HardIn,    ///< cubic: slower start than EaseIn
  HardOut,   ///< cubic: slower end than EaseOut
  Linear     ///< constant speed
};

/// How the view moves from one virtual camera to the next: a shape and a duration.
struct CameraBlend {
  BlendStyle Style = BlendStyle::EaseInOut; ///< shape of the weight curve
  float Time = 2.0f;                        ///< duration in seconds; 0 or less cuts

  /// True when the blend shows the new camera at once (Cut style or no duration).
  bool IsCut() const { return Style == BlendStyle::Cut || Time <= 0.0f; }
  /// Weight of the incoming camera (0..1) at progress t (0..1, clamped); 1 for a cut.
  float Weight(float t) const;
};

/// A blend used from one named camera to another instead of the brain's default. Either name
/// may be CustomBlend::AnyCamera.
struct CustomBlend {
  /// Wildcard name that matches any camera.
  static constexpr const char* AnyCamera = "*";
  std::string From;  ///< name of the outgoing camera's object, or AnyCamera
  std::string To;    ///< name of the incoming camera's object, or AnyCamera
  CameraBlend Blend; ///< the blend used between them
};

} // namespace Engine
