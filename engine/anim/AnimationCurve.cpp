/*
 * Keeps a value's keys sorted by time and blends between neighbours with a cubic that honours
 * their tangents. Construction goes through AddKey, so Evaluate and Linear can rely on the order.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace Engine {
namespace {
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  const float span = b.Time - a.Time;
  if (span <= 0.0f) return b.Value;
  const float t = (time - a.Time) / span;
  const float t2 = t * t, t3 = t2 * t;
  // Tangents are per second while t runs from 0 to 1, so both are multiplied by span.
  return (2 * t3 - 3 * t2 + 1) * a.Value + (t3 - 2 * t2 + t) * span * a.OutTangent + (-2 * t3 + 3 * t2) * b.Value +
         (t3 - t2) * span * b.InTangent;
}
} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(std::initializer_list<Keyframe> points) {
  AnimationCurve curve(points);
  auto& keys = curve._keys;
  for (size_t i = 0; i < keys.size(); ++i) {
    keys[i].InTangent = keys[i].OutTangent = 0.0f;
    if (i > 0) {
      const float span = keys[i].Time - keys[i - 1].Time;
      const float slope = span > 0.0f ? (keys[i].Value - keys[i - 1].Value) / span : 0.0f;
      // With both tangents equal to the slope, the cubic becomes a straight line: points (0, 0)
      // and (2, 10) give 5.
      keys[i - 1].OutTangent = keys[i].InTangent = slope;
    }
  }
  return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return AnimationCurve{{startTime, startValue}, {endTime, endValue}};
}

void AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::upper_bound(_keys.begin(), _keys.end(), key.Time,
                             [](float time, const Keyframe& k) { return time < k.Time; });
  _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  if (time <= _keys.front().Time) return _keys.front().Value;
  if (time >= _keys.back().Time) return _keys.back().Value;
  // The checks above leave time strictly between the first and last key, so next has a key before
  // it and is never end().
  auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.Time; });
  return Hermite(*(next - 1), *next, time);
}

} // namespace Engine
