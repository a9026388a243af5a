#pragma once
#include <cstddef>
#include <glm/vec2.hpp>
#include <initializer_list>

namespace Engine::IconShapes {

// Signed distances (negative inside) in icon units: the icon spans -1..1, y up.

/// Distance from p to a disc.
float Circle(glm::vec2 p, glm::vec2 centre, float radius);
/// Distance from p to a ring of this radius (to the ring's middle) and full thickness.
float Ring(glm::vec2 p, glm::vec2 centre, float radius, float thickness);
/// Distance from p to a box of these half extents, its corners rounded by cornerRadius.
float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize, float cornerRadius = 0.0f);
/// Distance from p to a line from a to b of this full thickness, with round ends.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float thickness);
/// Distance from p to a simple polygon, convex or not.
float Polygon(glm::vec2 p, std::initializer_list<glm::vec2> points);
/// Distance from p to a simple polygon of count points, convex or not.
float Polygon(glm::vec2 p, const glm::vec2* points, size_t count);
/// The arc of a ring between two angles (radians, counter-clockwise from +x), with round ends.
float Arc(glm::vec2 p, glm::vec2 centre, float radius, float thickness, float from, float to);

/// Inside either shape.
inline float Union(float a, float b) { return a < b ? a : b; }
/// Inside a but not b.
inline float Subtract(float a, float b) { return a > -b ? a : -b; }
/// Inside both shapes.
inline float Intersect(float a, float b) { return a > b ? a : b; }

} // namespace Engine::IconShapes
