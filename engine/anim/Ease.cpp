/*
 * Turns linear progress into eased progress. Each curved family is written as one formula, and the
 * Out and InOut variants (for bounce, the In and InOut ones) are derived by mirroring it, so a
 * change to one formula changes its whole family. ApplyEase clamps first, so the formulas see only
 * 0 to 1.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;

// Plays the ease-in at half size, then its mirror image. InQuad at 0.25 gives 0.25 * 0.5 = 0.125,
// and at 0.75 it gives 1 - 0.125 = 0.875.
float InOut(float (*in)(float), float t) {
  return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}
float Out(float (*in)(float), float t) { return 1.0f - in(1.0f - t); }

float InSine(float t) { return 1.0f - std::cos(t * Pi * 0.5f); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InBack(float t) { return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot); }
float InElastic(float t) {
  // At 0 the formula would give about -0.0005, so the ends are returned exactly.
  if (t <= 0.0f || t >= 1.0f) return t;
  return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.075f) * (2.0f * Pi) / 0.3f);
}
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  // The arcs share one steepness; each offset is that arc's lowest point, and neighbouring arcs
  // meet at 1.
  auto arc = [](float u, float top) { return n * u * u + top; };
  if (t < 1.0f / d) return arc(t, 0.0f);
  if (t < 2.0f / d) return arc(t - 1.5f / d, 0.75f);
  if (t < 2.5f / d) return arc(t - 2.25f / d, 0.9375f);
  return arc(t - 2.625f / d, 0.984375f);
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
} // namespace

float ApplyEase(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
  case Ease::Linear:
    return t;
  case Ease::InSine:
    return InSine(t);
  case Ease::OutSine:
    return Out(InSine, t);
  case Ease::InOutSine:
    return InOut(InSine, t);
  case Ease::InQuad:
    return InQuad(t);
  case Ease::OutQuad:
    return Out(InQuad, t);
  case Ease::InOutQuad:
    return InOut(InQuad, t);
  case Ease::InCubic:
    return InCubic(t);
  case Ease::OutCubic:
    return Out(InCubic, t);
  case Ease::InOutCubic:
    return InOut(InCubic, t);
  case Ease::InBack:
    return InBack(t);
  case Ease::OutBack:
    return Out(InBack, t);
  case Ease::InOutBack:
    return InOut(InBack, t);
  case Ease::InElastic:
    return InElastic(t);
  case Ease::OutElastic:
    return Out(InElastic, t);
  case Ease::InOutElastic:
    return InOut(InElastic, t);
  case Ease::InBounce:
    return InBounce(t);
  case Ease::OutBounce:
    return OutBounce(t);
  case Ease::InOutBounce:
    return InOut(InBounce, t);
  }
  return t;
}

} // namespace Engine
