#pragma once
#include <glm/glm.hpp>

namespace Engine {

/// An axis-aligned rectangle: X, Y is the minimum corner. Screen rectangles are in pixels with
/// the origin at the bottom-left of the screen, y up.
struct Rect {
  float X = 0.0f;      ///< the minimum corner's x
  float Y = 0.0f;      ///< the minimum corner's y
  float Width = 0.0f;  ///< extent along x
  float Height = 0.0f; ///< extent along y

  /// The minimum corner.
  glm::vec2 Min() const { return {X, Y}; }
  /// The maximum corner.
  glm::vec2 Max() const { return {X + Width, Y + Height}; }
  /// Width and height.
  glm::vec2 Size() const { return {Width, Height}; }
  /// The middle point.
  glm::vec2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
  /// The minimum edges are inside, the maximum edges outside.
  bool Contains(const glm::vec2& p) const { return p.x >= X && p.y >= Y && p.x < X + Width && p.y < Y + Height; }
  /// True when either side is zero or negative.
  bool Empty() const { return Width <= 0.0f || Height <= 0.0f; }
  /// The overlap of two rectangles; empty (zero size) when they do not meet.
  Rect Intersect(const Rect& o) const {
    glm::vec2 lo = glm::max(Min(), o.Min());
    glm::vec2 hi = glm::max(lo, glm::min(Max(), o.Max()));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  /// Exact comparison of all four fields.
  bool operator==(const Rect&) const = default;
};

} // namespace Engine
