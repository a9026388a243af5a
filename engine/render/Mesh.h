#pragma once
#include "engine/core/Bounds.h"
#include "engine/render/GpuResource.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Engine {

/// One corner of a mesh's triangles.
struct Vertex {
  glm::vec3 Position{0.0f};            ///< metres in the mesh's own space
  glm::vec3 Normal{0.0f, 0.0f, -1.0f}; ///< unit length, pointing out of the front face
  glm::vec2 UV{0.0f};                  ///< texture coordinates; (0, 0) is the image's top-left
};

/// A range of the index list drawn with one material (a renderer's material i draws sub-mesh i).
struct SubMesh {
  uint32_t FirstIndex = 0; ///< the range's start in the index list
  uint32_t IndexCount = 0; ///< a multiple of 3
};

/// Triangles with positions, normals and UVs. Front faces wind clockwise as seen from outside
/// (the world is left-handed: x right, y up, z forward).
class Mesh : public GpuResource {
public:
  /// Without sub-meshes the whole index list is one sub-mesh. Throws std::invalid_argument
  /// naming the mesh when an index or a sub-mesh is out of range or not whole triangles.
  Mesh(std::string name, std::vector<Vertex> vertices, std::vector<uint32_t> indices,
       std::vector<SubMesh> subMeshes = {});
  /// Releases the GL objects while a context exists.
  ~Mesh() override;

  /// For logs and error messages.
  const std::string& Name() const { return _name; }
  /// Unique per mesh made in this run; batches key on it.
  uint32_t Id() const { return _id; }
  /// The vertices as set.
  const std::vector<Vertex>& Vertices() const { return _vertices; }
  /// Three per triangle, into Vertices().
  const std::vector<uint32_t>& Indices() const { return _indices; }
  /// At least one: the whole index list when none were given.
  const std::vector<SubMesh>& SubMeshes() const { return _subMeshes; }
  /// The box around the vertices, in the mesh's own space (metres).
  const Bounds& LocalBounds() const { return _bounds; }
  /// Indices over 3.
  size_t TriangleCount() const { return _indices.size() / 3; }
  /// Changes with every SetData, so boxes derived from the geometry can tell they are stale.
  uint32_t Version() const { return _version; }

  /// Replaces the geometry; uploaded again before the next draw. Throws as the constructor does.
  void SetData(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes = {});

  /// Binds the vertex array (uploading first when needed). Renderer use.
  void Bind();
  /// Deletes the vertex array and buffers; the next Bind uploads again.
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
  uint32_t _version = 0;
  uint32_t _vao = 0;
  uint32_t _vbo = 0;
  uint32_t _ebo = 0;
  bool _dirty = true;
};

} // namespace Engine
