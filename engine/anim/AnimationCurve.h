#pragma once
#include <initializer_list>
#include <vector>

namespace Engine {

/// One key of an AnimationCurve; the curve is cubic Hermite between keys.
struct Keyframe {
  float Time = 0.0f;       ///< seconds
  float Value = 0.0f;      ///< the curve's value at Time
  float InTangent = 0.0f;  ///< slope arriving at the key, value per second
  float OutTangent = 0.0f; ///< slope leaving the key, value per second
};

/// A value over time, authored as keys. Before the first key and after the last the curve
/// holds the end values.
class AnimationCurve {
public:
  /// No keys: evaluates to 0.
  AnimationCurve() = default;
  /// The keys in any order, with their own tangents.
  AnimationCurve(std::initializer_list<Keyframe> keys);

  /// Straight lines between the given (time, value) points; their tangents are replaced.
  static AnimationCurve Linear(std::initializer_list<Keyframe> points);
  /// The same value at every time.
  static AnimationCurve Constant(float value) { return AnimationCurve{{0.0f, value}}; }
  /// Smooth start and end, flat at both keys (times in seconds).
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// Keys are kept sorted by time; a key at an existing time goes after it.
  void AddKey(const Keyframe& key);
  /// The keys, sorted by time.
  const std::vector<Keyframe>& Keys() const { return _keys; }
  /// True without keys.
  bool Empty() const { return _keys.empty(); }
  /// Time of the last key in seconds; 0 without keys.
  float Duration() const { return _keys.empty() ? 0.0f : _keys.back().Time; }
  /// The value at time in seconds; 0 without keys.
  float Evaluate(float time) const;

private:
  std::vector<Keyframe> _keys;
};

} // namespace Engine
