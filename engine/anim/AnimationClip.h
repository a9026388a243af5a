#pragma once
#include "engine/anim/AnimationCurve.h"

#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace Engine {

/// A named bundle of keyed curves, each applied through a setter: floats, vectors (one curve
/// per axis) and colours (one per channel). The setters decide what the clip moves, so bind
/// them to objects that live at least as long as the animator that plays the clip.
class AnimationClip {
public:
  /// An empty clip; a looping one starts over at its end.
  explicit AnimationClip(std::string name, bool loop = false) : _name(std::move(name)), _loop(loop) {}

  /// The name Animator::Play looks up.
  const std::string& Name() const { return _name; }
  /// True when the clip starts over at its end instead of stopping.
  bool Loop() const { return _loop; }
  /// Makes the clip start over at its end, or stop there.
  void SetLoop(bool loop) { _loop = loop; }

  /// Adds a track that feeds one curve to setter.
  AnimationClip& AddFloat(AnimationCurve curve, std::function<void(float)> setter);
  /// Adds a track that feeds three curves, one per axis, to setter.
  AnimationClip& AddVector(AnimationCurve x, AnimationCurve y, AnimationCurve z,
                           std::function<void(const glm::vec3&)> setter);
  /// Adds a track that feeds four curves, one per RGBA channel (0..1), to setter.
  AnimationClip& AddColor(AnimationCurve r, AnimationCurve g, AnimationCurve b, AnimationCurve a,
                          std::function<void(const glm::vec4&)> setter);

  /// Seconds to the end of the longest track.
  float Length() const;
  /// Applies every track at time (seconds from the clip's start).
  void Sample(float time) const;

private:
  struct Track {
    int Components = 1;
    std::array<AnimationCurve, 4> Curves;
    std::function<void(float)> SetFloat;
    std::function<void(const glm::vec3&)> SetVector;
    std::function<void(const glm::vec4&)> SetColor;
  };

  std::string _name;
  bool _loop;
  std::vector<Track> _tracks;
};

} // namespace Engine
