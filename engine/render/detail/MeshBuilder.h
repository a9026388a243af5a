#pragma once
#include "engine/render/Mesh.h"

#include <initializer_list>
#include <memory>

namespace Engine::Detail {

// Collects triangles and fixes their winding to the engine's front-face rule, so generators
// only need to get positions and normals right.
class MeshBuilder {
public:
  uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
  // Winds (a, b, c) so that it faces along the vertices' normals.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // A flat convex polygon, corners in order around it (either direction).
  void AddPolygon(std::initializer_list<glm::vec3> corners, const glm::vec3& normal);
  // A flat quad: centre, outward normal, u (image right) and the half extents along u and v.
  // UV (0, 0) is the image's top-left corner.
  void AddFace(const glm::vec3& center, const glm::vec3& normal, const glm::vec3& u, float halfU, float halfV);
  std::shared_ptr<Mesh> Build(std::string name);

private:
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
};

} // namespace Engine::Detail
