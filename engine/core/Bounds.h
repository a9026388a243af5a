#pragma once
#include <glm/vector_relational.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// An axis-aligned box, shared by meshes (culling) and colliders (queries).
struct Bounds {
  glm::vec3 Min{0.0f};
  glm::vec3 Max{0.0f};

  static Bounds FromCenterExtents(const glm::vec3& center, const glm::vec3& extents) {
    return {center - extents, center + extents};
  }
  glm::vec3 Center() const { return (Min + Max) * 0.5f; }
  glm::vec3 Size() const { return Max - Min; }
  glm::vec3 Extents() const { return (Max - Min) * 0.5f; }
  bool Contains(const glm::vec3& p) const {
    return glm::all(glm::greaterThanEqual(p, Min)) && glm::all(glm::lessThanEqual(p, Max));
  }
};

} // namespace Engine
