#pragma once
#include <cstddef>
#include <glm/vec2.hpp>
#include <initializer_list>

namespace Engine::IconShapes {

// Signed distances (negative inside) in icon units: the icon spans -1..1, y up.
float Circle(glm::vec2 p, glm::vec2 centre, float radius);
float Ring(glm::vec2 p, glm::vec2 centre, float radius, float thickness);
float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize, float cornerRadius = 0.0f);
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float thickness);
float Polygon(glm::vec2 p, std::initializer_list<glm::vec2> points);
float Polygon(glm::vec2 p, const glm::vec2* points, size_t count);
// The arc of a ring between two angles (radians, counter-clockwise from +x).
float Arc(glm::vec2 p, glm::vec2 centre, float radius, float thickness, float from, float to);

inline float Union(float a, float b) { return a < b ? a : b; }
inline float Subtract(float a, float b) { return a > -b ? a : -b; }
inline float Intersect(float a, float b) { return a > b ? a : b; }

} // namespace Engine::IconShapes
