#pragma once
#include "engine/core/Bounds.h"
#include "engine/render/GpuResource.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Engine {

struct Vertex {
  glm::vec3 Position{0.0f};
  glm::vec3 Normal{0.0f, 0.0f, -1.0f};
  glm::vec2 UV{0.0f};
};

// A range of the index list drawn with one material (a renderer's material i draws sub-mesh i).
struct SubMesh {
  uint32_t FirstIndex = 0;
  uint32_t IndexCount = 0;
};

// Triangles with positions, normals and UVs. Front faces wind clockwise as seen from outside
// (the world is left-handed: x right, y up, z forward).
class Mesh : public GpuResource {
public:
  // Without sub-meshes the whole index list is one sub-mesh.
  Mesh(std::string name, std::vector<Vertex> vertices, std::vector<uint32_t> indices,
       std::vector<SubMesh> subMeshes = {});
  ~Mesh() override;

  const std::string& Name() const { return _name; }
  uint32_t Id() const { return _id; }
  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const std::vector<SubMesh>& SubMeshes() const { return _subMeshes; }
  const Bounds& LocalBounds() const { return _bounds; }
  size_t TriangleCount() const { return _indices.size() / 3; }

  // Replaces the geometry; uploaded again before the next draw.
  void SetData(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes = {});

  // Binds the vertex array (uploading first when needed). Renderer use.
  void Bind();
  void ReleaseGpu() override;

private:
  void Validate() const;
  void ComputeBounds();

  std::string _name;
  uint32_t _id;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<SubMesh> _subMeshes;
  Bounds _bounds;
  uint32_t _vao = 0;
  uint32_t _vbo = 0;
  uint32_t _ebo = 0;
  bool _dirty = true;
};

} // namespace Engine
