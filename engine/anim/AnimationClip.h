#pragma once
#include "engine/anim/AnimationCurve.h"

#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace Engine {

// A named bundle of keyed curves, each applied through a setter: floats, vectors (one curve
// per axis) and colours (one per channel). The setters decide what the clip moves, so bind
// them to objects that live at least as long as the animator that plays the clip.
class AnimationClip {
public:
  explicit AnimationClip(std::string name, bool loop = false) : _name(std::move(name)), _loop(loop) {}

  const std::string& Name() const { return _name; }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }

  AnimationClip& AddFloat(AnimationCurve curve, std::function<void(float)> setter);
  AnimationClip& AddVector(AnimationCurve x, AnimationCurve y, AnimationCurve z,
                           std::function<void(const glm::vec3&)> setter);
  AnimationClip& AddColor(AnimationCurve r, AnimationCurve g, AnimationCurve b, AnimationCurve a,
                          std::function<void(const glm::vec4&)> setter);

  // The end of the longest track.
  float Length() const;
  // Applies every track at time (seconds from the clip's start).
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
