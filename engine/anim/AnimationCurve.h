#pragma once
#include <initializer_list>
#include <vector>

namespace Engine {

struct Keyframe {
  float Time = 0.0f;
  float Value = 0.0f;
  // Slopes (value per second) arriving at and leaving the key; cubic Hermite in between.
  float InTangent = 0.0f;
  float OutTangent = 0.0f;
};

// A value over time, authored as keys. Before the first key and after the last the curve
// holds the end values.
class AnimationCurve {
public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // Straight lines between the given (time, value) points.
  static AnimationCurve Linear(std::initializer_list<Keyframe> points);
  static AnimationCurve Constant(float value) { return AnimationCurve{{0.0f, value}}; }
  // Smooth start and end, flat at both keys.
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  // Keys are kept sorted by time.
  void AddKey(const Keyframe& key);
  const std::vector<Keyframe>& Keys() const { return _keys; }
  bool Empty() const { return _keys.empty(); }
  // Time of the last key; 0 without keys.
  float Duration() const { return _keys.empty() ? 0.0f : _keys.back().Time; }
  float Evaluate(float time) const;

private:
  std::vector<Keyframe> _keys;
};

} // namespace Engine
