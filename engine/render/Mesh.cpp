/*
 * Keeps triangle geometry in memory and copies it to the GPU only when it is first bound or has
 * changed. SetData checks the new data, recomputes the box and marks the mesh dirty; Bind creates
 * the GL objects if there are none and uploads while dirty. ReleaseGpu puts the mesh back in the
 * state before its first Bind, and the retained vectors allow a full rebuild. Bind needs a current
 * GL context.
 */
#include "engine/render/Mesh.h"

#include "engine/render/detail/GlAttributes.h"

#include <epoxy/gl.h>
#include <stdexcept>

namespace Engine {
namespace {
// Not lowered when a mesh is destroyed, so a new mesh does not take over a dead one's id.
uint32_t g_nextMeshId = 1;
}

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<uint32_t> indices,
           std::vector<SubMesh> subMeshes)
    : _name(std::move(name)), _id(g_nextMeshId++) {
  SetData(std::move(vertices), std::move(indices), std::move(subMeshes));
}

Mesh::~Mesh() { ReleaseGpu(); }

void Mesh::SetData(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes) {
  _vertices = std::move(vertices);
  _indices = std::move(indices);
  _subMeshes = std::move(subMeshes);
  // Filled in before Validate, so the default range is checked like a given one; 36 indices give
  // {0, 36}.
  if (_subMeshes.empty()) _subMeshes.push_back({0, static_cast<uint32_t>(_indices.size())});
  Validate();
  ComputeBounds();
  ++_version;
  _dirty = true;
}

void Mesh::Validate() const {
  if (_indices.size() % 3 != 0)
    throw std::invalid_argument("Mesh '" + _name + "': the index count is not a multiple of 3");
  for (uint32_t i : _indices)
    if (i >= _vertices.size()) throw std::invalid_argument("Mesh '" + _name + "': an index points past the vertices");
  // The sum is made in 64 bits because it could wrap in 32: a start of 4294967295 plus 3 would
  // become 2 and pass.
  for (const SubMesh& s : _subMeshes)
    if (uint64_t(s.FirstIndex) + s.IndexCount > _indices.size() || s.IndexCount % 3 != 0)
      throw std::invalid_argument("Mesh '" + _name + "': a sub-mesh lies outside the index list");
}

void Mesh::ComputeBounds() {
  if (_vertices.empty()) {
    _bounds = {};
    return;
  }
  // Starts from a real vertex, not zero, so a mesh away from the origin does not get a box
  // stretched to it.
  glm::vec3 lo = _vertices[0].Position, hi = lo;
  for (const Vertex& v : _vertices) {
    lo = glm::min(lo, v.Position);
    hi = glm::max(hi, v.Position);
  }
  _bounds = {lo, hi};
}

void Mesh::Bind() {
  if (_vao == 0) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ebo);
  }
  // Comes before the buffer work because the vertex array records the element buffer binding and
  // the attribute layout. When nothing changed, this bind alone restores both.
  glBindVertexArray(_vao);
  if (!_dirty) return;
  _dirty = false;
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(Vertex)), _vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_indices.size() * sizeof(uint32_t)), _indices.data(),
               GL_STATIC_DRAW);
  Gl::VertexFloats(Gl::Attr::Position, 3, sizeof(Vertex), offsetof(Vertex, Position));
  Gl::VertexFloats(Gl::Attr::Normal, 3, sizeof(Vertex), offsetof(Vertex, Normal));
  Gl::VertexFloats(Gl::Attr::UV, 2, sizeof(Vertex), offsetof(Vertex, UV));
}

void Mesh::ReleaseGpu() {
  // Without a context there is nothing to delete from, so the names are just forgotten.
  if (_vao && GpuResource::ContextAlive()) {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ebo);
  }
  _vao = _vbo = _ebo = 0;
  _dirty = true;
}

} // namespace Engine
