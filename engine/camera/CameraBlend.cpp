/*
 * Maps blend progress to the incoming camera's weight, with every curve running from 0 to 1.
 */
#include "engine/camera/CameraBlend.h"

#include <algorithm>

namespace Engine {

float CameraBlend::Weight(float t) const {
  if (IsCut()) return 1.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  switch (Style) {
  case BlendStyle::EaseInOut:
    return t * t * (3.0f - 2.0f * t);
  case BlendStyle::EaseIn:
    return t * t;
  case BlendStyle::EaseOut:
    return 1.0f - (1.0f - t) * (1.0f - t);
  case BlendStyle::HardIn:
    return t * t * t;
  case BlendStyle::HardOut:
    return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
  default:
    // Linear lands here; Cut has already returned 1 above.
    return t;
  }
}

} // namespace Engine
