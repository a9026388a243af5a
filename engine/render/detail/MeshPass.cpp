/*
 * Draws the batches of a DrawList with instancing. Upload must run before Draw for the same list,
 * since Draw only points attributes into the instance buffer; opaque and transparent batches can
 * then be drawn from one upload. Each batch sets its shader, fixed state and mesh before the
 * instance attributes, which are recorded in the vertex array bound at that time.
 */
#include "engine/render/detail/MeshPass.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/detail/GlAttributes.h"
#include "engine/render/detail/Uniforms.h"

namespace Engine::Detail {

void MeshPass::Upload(const DrawList& list) {
  if (_instanceBuffer == 0) glGenBuffers(1, &_instanceBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  const auto& data = list.InstanceData();
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.empty() ? nullptr : data.data(),
               GL_STREAM_DRAW);
}

void MeshPass::BindInstances(const Shader& layout, size_t firstFloat) {
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  const GLsizei stride = GLsizei(layout.InstanceFloats() * sizeof(float));
  const size_t base = firstFloat * sizeof(float);
  for (GLuint c = 0; c < 4; ++c) Gl::VertexFloats(Gl::Attr::Model + c, 4, stride, base + c * 16, 1);
  const auto& props = layout.Instanced();
  for (size_t i = 0; i < size_t(Gl::MaxInstancedProperties); ++i) {
    const GLuint loc = Gl::Attr::Instanced + GLuint(i);
    if (i >= props.size()) {
      // An earlier batch with more properties may have left this location enabled.
      glDisableVertexAttribArray(loc);
      continue;
    }
    const GLint size = props[i].Type == PropertyType::Float ? 1 : 4;
    // An instance is a matrix of 16 floats followed by four floats per property, so property 1
    // starts (16 + 4) * 4 = 80 bytes in. A Float property reads only the first of its four.
    Gl::VertexFloats(loc, size, stride, base + (16 + 4 * i) * sizeof(float), 1);
  }
}

void MeshPass::Draw(const DrawList& list, bool transparent, GlState& state, RenderStats& stats) {
  for (const MeshBatch& b : list.Batches()) {
    if (b.Transparent != transparent) continue;
    Shader* shader = &b.Mat->GetShader();
    if (!shader->Use()) {
      // The error shader stands in for one that cannot be used; if it fails too, the batch is
      // skipped and not counted.
      shader = Shader::Error().get();
      if (!shader->Use()) continue;
    }
    ApplyMaterial(*shader, *b.Mat, b.UniformOverrides);
    state.Blend(b.Mat->Mode());
    state.Cull(b.Mat->Cull());
    state.DepthTest(true);
    state.DepthWrite(!b.Transparent);
    b.MeshData->Bind();
    // The layout belongs to the instance data, so it comes from the material's own shader even
    // when the error shader draws.
    BindInstances(b.Mat->GetShader(), b.FirstFloat);
    const SubMesh& sub = b.MeshData->SubMeshes()[b.SubMeshIndex];
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(sub.IndexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(size_t(sub.FirstIndex) * sizeof(uint32_t)), GLsizei(b.Count));
    ++stats.DrawCalls;
    ++stats.Batches;
    stats.MeshInstances += int(b.Count);
  }
}

void MeshPass::Release() {
  if (_instanceBuffer) glDeleteBuffers(1, &_instanceBuffer);
  _instanceBuffer = 0;
}

} // namespace Engine::Detail
