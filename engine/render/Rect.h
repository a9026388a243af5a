#pragma once
#include <glm/glm.hpp>

namespace Engine {

// An axis-aligned rectangle: X, Y is the minimum corner. Screen rectangles are in pixels with
// the origin at the bottom-left of the screen, y up.
struct Rect {
  float X = 0.0f;
  float Y = 0.0f;
  float Width = 0.0f;
  float Height = 0.0f;

  glm::vec2 Min() const { return {X, Y}; }
  glm::vec2 Max() const { return {X + Width, Y + Height}; }
  glm::vec2 Size() const { return {Width, Height}; }
  glm::vec2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
  bool Contains(const glm::vec2& p) const { return p.x >= X && p.y >= Y && p.x < X + Width && p.y < Y + Height; }
  bool Empty() const { return Width <= 0.0f || Height <= 0.0f; }
  // The overlap of two rectangles; empty (zero size) when they do not meet.
  Rect Intersect(const Rect& o) const {
    glm::vec2 lo = glm::max(Min(), o.Min());
    glm::vec2 hi = glm::max(lo, glm::min(Max(), o.Max()));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  bool operator==(const Rect&) const = default;
};

} // namespace Engine
