#pragma once
#include <glm/vec3.hpp>
#include <glm/vector_relational.hpp>

namespace Engine {

/// An axis-aligned box, shared by meshes (culling) and colliders (queries). World boxes are in metres.
struct Bounds {
  glm::vec3 Min{0.0f}; ///< the lowest corner
  glm::vec3 Max{0.0f}; ///< the highest corner

  /// The box of half size extents around center.
  static Bounds FromCenterExtents(const glm::vec3& center, const glm::vec3& extents) {
    return {center - extents, center + extents};
  }
  /// The middle point.
  glm::vec3 Center() const { return (Min + Max) * 0.5f; }
  /// Full width, height and depth.
  glm::vec3 Size() const { return Max - Min; }
  /// Half of Size().
  glm::vec3 Extents() const { return (Max - Min) * 0.5f; }
  /// True for a point inside or on the faces.
  bool Contains(const glm::vec3& p) const {
    return glm::all(glm::greaterThanEqual(p, Min)) && glm::all(glm::lessThanEqual(p, Max));
  }
};

} // namespace Engine
