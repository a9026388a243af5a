/*
 * Stores each animated value as a track of one, three or four curves plus the setter that takes
 * the result. The Add methods append tracks and return the clip so calls can be chained; Sample
 * then evaluates the tracks in the order they were added, so where two setters write the same
 * value the later track wins.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace Engine {

AnimationClip& AnimationClip::AddFloat(AnimationCurve curve, std::function<void(float)> setter) {
  Track& t = _tracks.emplace_back();
  t.Components = 1;
  t.Curves[0] = std::move(curve);
  t.SetFloat = std::move(setter);
  return *this;
}

AnimationClip& AnimationClip::AddVector(AnimationCurve x, AnimationCurve y, AnimationCurve z,
                                        std::function<void(const glm::vec3&)> setter) {
  Track& t = _tracks.emplace_back();
  t.Components = 3;
  t.Curves = {std::move(x), std::move(y), std::move(z), AnimationCurve{}};
  t.SetVector = std::move(setter);
  return *this;
}

AnimationClip& AnimationClip::AddColor(AnimationCurve r, AnimationCurve g, AnimationCurve b, AnimationCurve a,
                                       std::function<void(const glm::vec4&)> setter) {
  Track& t = _tracks.emplace_back();
  t.Components = 4;
  t.Curves = {std::move(r), std::move(g), std::move(b), std::move(a)};
  t.SetColor = std::move(setter);
  return *this;
}

float AnimationClip::Length() const {
  float length = 0.0f;
  for (const Track& t : _tracks)
    for (int i = 0; i < t.Components; ++i) length = std::max(length, t.Curves[i].Duration());
  return length;
}

void AnimationClip::Sample(float time) const {
  for (const Track& t : _tracks) {
    glm::vec4 v{0.0f};
    // A track that ends before the clip does holds its last key's value, because Evaluate clamps
    // past the end.
    for (int i = 0; i < t.Components; ++i) v[i] = t.Curves[i].Evaluate(time);
    if (t.SetFloat) t.SetFloat(v.x);
    if (t.SetVector) t.SetVector(glm::vec3(v));
    if (t.SetColor) t.SetColor(v);
  }
}

} // namespace Engine
