/*
 * Computes signed distances from a point to simple shapes, without any state, so results can be
 * combined freely by minimum and maximum. Stroked shapes take half the thickness off the distance
 * to their centre line, which is also what rounds the ends of segments and arcs.
 */
#include "engine/ui/IconShapes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Engine::IconShapes {

float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float Ring(glm::vec2 p, glm::vec2 centre, float radius, float thickness) {
  return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f;
}

float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize, float cornerRadius) {
  // Symmetry folds p into one quadrant, and the box is shrunk by the radius. Below, the length
  // term measures outside that inner box, the min term gives the depth inside it, and taking off
  // the radius grows it back with round corners.
  const glm::vec2 q = glm::abs(p - centre) - halfSize + cornerRadius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float thickness) {
  const glm::vec2 pa = p - a, ba = b - a;
  // The nearest point's fraction along the segment, held to its ends. The ends must differ, as
  // their squared distance is the divisor.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - thickness * 0.5f;
}

// Distance to the nearest edge, signed by the crossing rule (any simple polygon).
float Polygon(glm::vec2 p, std::initializer_list<glm::vec2> points) {
  return Polygon(p, points.begin(), points.size());
}

float Polygon(glm::vec2 p, const glm::vec2* v, size_t n) {
  // Distances stay squared until the single root at the end. At least one point is needed, since
  // v[0] is read here.
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1.0f;
  // j trails i and starts at the last point, so the closing edge is covered too.
  for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    const glm::vec2 e = v[j] - v[i], w = p - v[i];
    const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // One test includes equality and the other does not, so a vertex shared by two edges is not
    // counted twice. Each crossing flips the sign; an odd number leaves it negative, inside.
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

float Arc(glm::vec2 p, glm::vec2 centre, float radius, float thickness, float from, float to) {
  const glm::vec2 q = p - centre;
  // atan2 gives -pi..pi, so whole turns are added until the angle reaches from. For an arc from 3
  // to 4, an angle of -2.5 becomes about 3.78 and lies on it.
  float angle = std::atan2(q.y, q.x);
  while (angle < from) angle += 6.2831853f;
  if (angle <= to) return Ring(p, centre, radius, thickness);
  // Outside the sweep the nearest part of the arc is one of its two end points.
  const glm::vec2 a = centre + radius * glm::vec2(std::cos(from), std::sin(from));
  const glm::vec2 b = centre + radius * glm::vec2(std::cos(to), std::sin(to));
  return std::min(glm::length(p - a), glm::length(p - b)) - thickness * 0.5f;
}

} // namespace Engine::IconShapes
