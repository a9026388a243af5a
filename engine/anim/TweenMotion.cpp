/*
 * Computes the offsets of punches and shakes from a progress value between 0 and 1. A punch is a
 * closed formula without state. A shake keeps the two end points of its current segment and draws
 * a new random point when progress enters the next one, so its result depends on the calls made
 * since Reset.
 */
#include "engine/anim/TweenMotion.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace Engine {
namespace {
glm::vec3 RandomUnitVector() {
  for (int i = 0; i < 8; ++i) {
    RandomStream& looks = Random::Looks();
    glm::vec3 v{looks.Range(-1.0f, 1.0f), looks.Range(-1.0f, 1.0f), looks.Range(-1.0f, 1.0f)};
    float len = glm::length(v);
    // Points outside the unit ball are dropped, or directions would crowd towards the corners of
    // the cube; very short ones are dropped because dividing by their length is imprecise.
    if (len > 0.01f && len <= 1.0f) return v / len;
  }
  return {0.0f, 1.0f, 0.0f};
}
} // namespace

glm::vec3 PunchOffset(const glm::vec3& punch, float p, int vibrato, float elasticity) {
  p = std::clamp(p, 0.0f, 1.0f);
  // Vibrato 10 gives 11 half waves: at p = 0.5 the wave is sin(5.5 pi) = -1, so the offset is -0.5
  // * elasticity * punch.
  const float halfWaves = static_cast<float>(std::max(vibrato, 0) + 1);
  float wave = std::sin(std::numbers::pi_v<float> * halfWaves * p);
  if (wave < 0.0f) wave *= std::clamp(elasticity, 0.0f, 1.0f);
  return punch * (wave * (1.0f - p));
}

void ShakePath::Reset(const glm::vec3& strength, float duration, int vibrato, float randomness, bool fadeOut) {
  _strength = strength;
  _randomness = std::clamp(randomness, 0.0f, 180.0f);
  _segments = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  _fadeOut = fadeOut;
  _segment = -1;
  _direction = RandomUnitVector();
}

glm::vec3 ShakePath::OffsetAt(float p) {
  p = std::clamp(p, 0.0f, 1.0f);
  const float scaled = p * static_cast<float>(_segments);
  // At p = 1 scaled equals _segments; the cap stays on the last segment, whose end point is zero.
  const int segment = std::min(static_cast<int>(scaled), _segments - 1);
  if (segment != _segment) {
    // Walking on to the next segment keeps the path continuous; a jump starts afresh.
    _from = segment == _segment + 1 ? _to : RandomPoint(segment);
    _to = RandomPoint(segment + 1);
    _segment = segment;
  }
  return _from + (_to - _from) * (scaled - static_cast<float>(segment));
}

glm::vec3 ShakePath::RandomPoint(int index) {
  if (index <= 0 || index >= _segments) return glm::vec3{0.0f};
  const float spread = _randomness / 180.0f;
  glm::vec3 dir = -_direction * (1.0f - spread) + RandomUnitVector() * spread;
  _direction = glm::length(dir) > 0.001f ? glm::normalize(dir) : RandomUnitVector();
  // With 5 segments the fade is 0.8 at point 1 and 0.2 at point 4.
  const float fade = _fadeOut ? static_cast<float>(_segments - index) / static_cast<float>(_segments) : 1.0f;
  return _direction * _strength * fade;
}

} // namespace Engine
