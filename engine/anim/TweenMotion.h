#pragma once
#include <glm/vec3.hpp>

namespace Engine {

/// Offset of a punch at progress p (0..1): swings out towards punch and back, vibrato + 1 half
/// waves that fade linearly, the swings past the start scaled by elasticity (0..1). Zero at
/// both ends, so a punch always returns to where it started.
glm::vec3 PunchOffset(const glm::vec3& punch, float p, int vibrato, float elasticity);

/// The random walk of a shake: Segments() straight moves between points that lie within
/// strength of the start, each heading roughly away from the previous one (randomness in
/// degrees widens the spread) and shrinking towards the end with fade-out. The first and last
/// points are the start itself.
class ShakePath {
public:
  /// A new walk: duration in seconds, vibrato moves per second (at least 2 in all),
  /// randomness in degrees (0..180).
  void Reset(const glm::vec3& strength, float duration, int vibrato, float randomness, bool fadeOut);
  /// The offset from the start at progress p (0..1); stepping p forwards keeps the path continuous.
  glm::vec3 OffsetAt(float p);
  /// Straight moves in the walk.
  int Segments() const { return _segments; }

private:
  glm::vec3 RandomPoint(int index);

  glm::vec3 _strength{0.0f};
  glm::vec3 _direction{0.0f, 1.0f, 0.0f};
  glm::vec3 _from{0.0f};
  glm::vec3 _to{0.0f};
  float _randomness = 90.0f;
  int _segments = 2;
  int _segment = -1;
  bool _fadeOut = true;
};

} // namespace Engine
