/*
 * Gathers vertices and indices for a mesh. AddPolygon and AddFace add their own vertices, so
 * neighbouring faces keep separate normals, and leave the winding to AddTriangle. Build moves the
 * arrays out, so the builder should not be used after it.
 */
#include "engine/render/detail/MeshBuilder.h"

namespace Engine::Detail {

uint32_t MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
  _vertices.push_back({position, normal, uv});
  return static_cast<uint32_t>(_vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const glm::vec3 pa = _vertices[a].Position;
  glm::vec3 facing = glm::cross(_vertices[b].Position - pa, _vertices[c].Position - pa);
  glm::vec3 normal = _vertices[a].Normal + _vertices[b].Normal + _vertices[c].Normal;
  // With corners (0,0,0), (1,0,0), (0,1,0) the cross product is (0,0,1); normals of (0,0,-1) give
  // a dot product of -3, so b and c are swapped. A product of 0 keeps the given order.
  if (glm::dot(facing, normal) < 0.0f) std::swap(b, c);
  _indices.insert(_indices.end(), {a, b, c});
}

void MeshBuilder::AddPolygon(std::initializer_list<glm::vec3> corners, const glm::vec3& normal) {
  // Planar UVs from the polygon's own frame keep textures continuous across the face.
  glm::vec3 u = glm::normalize(*(corners.begin() + 1) - *corners.begin());
  glm::vec3 v = glm::cross(u, normal);
  uint32_t first = static_cast<uint32_t>(_vertices.size());
  for (const glm::vec3& p : corners) AddVertex(p, normal, {0.5f + glm::dot(p, u), 0.5f - glm::dot(p, v)});
  // A fan around the first corner, which is why the polygon must be convex: four corners give (0,
  // 1, 2) and (0, 2, 3).
  for (uint32_t i = 1; i + 1 < corners.size(); ++i) AddTriangle(first, first + i, first + i + 1);
}

void MeshBuilder::AddFace(const glm::vec3& center, const glm::vec3& normal, const glm::vec3& u, float halfU,
                          float halfV) {
  // Seen from outside in a left-handed world, u points right and v up.
  glm::vec3 v = glm::cross(u, normal);
  // halfU and halfV are true lengths only if u and normal are perpendicular unit vectors.
  glm::vec3 du = u * halfU, dv = v * halfV;
  uint32_t a = AddVertex(center - du + dv, normal, {0, 0});
  uint32_t b = AddVertex(center + du + dv, normal, {1, 0});
  uint32_t c = AddVertex(center + du - dv, normal, {1, 1});
  uint32_t d = AddVertex(center - du - dv, normal, {0, 1});
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) {
  return std::make_shared<Mesh>(std::move(name), std::move(_vertices), std::move(_indices));
}

} // namespace Engine::Detail
