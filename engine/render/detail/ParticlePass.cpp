/*
 * Draws particle systems as instanced quads, batched by material. Build picks the systems this
 * camera sees, sorts them by shader and batch key and writes their particles into one float array;
 * Draw uploads it once and issues a call per range over the same quad. The GL objects are made by
 * the first Draw that finds particles, and again by the first such Draw after Release.
 */
#include "engine/render/detail/ParticlePass.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/detail/GlAttributes.h"
#include "engine/render/detail/Uniforms.h"

#include <algorithm>

namespace Engine::Detail {
namespace {
// Empty systems are left out, so a range holds at least one particle. The layer bounds come before
// the shift, which is undefined for counts outside the mask's width.
bool Visible(const ParticleSystem& p, const CameraView& view) {
  const int layer = p.GetGameObject().Layer();
  return p.ParticleCount() > 0 && layer >= 0 && layer < 32 && ((view.CullingMask >> layer) & 1u) &&
         p.DrawMaterial().GetShader().Input() == VertexInput::Particle;
}

auto Key(const ParticleSystem* p) {
  const Material& m = p->DrawMaterial();
  return std::pair(m.GetShader().Id(), m.BatchKey());
}
} // namespace

void ParticlePass::Build(const CameraView& view) {
  _systems.clear();
  for (const ParticleSystem* p : ParticleSystem::All())
    if (Visible(*p, view)) _systems.push_back(p);
  std::sort(_systems.begin(), _systems.end(), [](auto* a, auto* b) { return Key(a) < Key(b); });
  _instances.clear();
  _ranges.clear();
  for (const ParticleSystem* p : _systems) {
    // Ranges count particles, not floats, hence the division.
    const size_t first = _instances.size() / ParticleSystem::InstanceFloats;
    p->WriteInstances(_instances);
    // Systems of 10 and 5 particles with one batch key, then 20 with another, give ranges with
    // First 0, Count 15 and First 15, Count 20. This relies on WriteInstances appending exactly
    // ParticleCount() particles.
    if (_ranges.empty() || _ranges.back().Mat->BatchKey() != p->DrawMaterial().BatchKey())
      _ranges.push_back({&p->DrawMaterial(), first, 0});
    _ranges.back().Count += size_t(p->ParticleCount());
  }
}

void ParticlePass::CreateQuad() {
  // Each corner is x, y, u, v on a unit quad centred on the origin, with UV (0, 0) at the top
  // left. The two triangles share the diagonal from corner 0 to corner 2.
  const float corners[] = {-0.5f, 0.5f, 0, 0, 0.5f, 0.5f, 1, 0, 0.5f, -0.5f, 1, 1, -0.5f, -0.5f, 0, 1};
  const uint16_t indices[] = {0, 1, 2, 0, 2, 3};
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_quad);
  glGenBuffers(1, &_indices);
  glGenBuffers(1, &_instanceBuffer);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _quad);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  Gl::VertexFloats(Gl::Attr::Position, 2, 4 * sizeof(float), 0);
  Gl::VertexFloats(Gl::Attr::UV, 2, 4 * sizeof(float), 2 * sizeof(float));
  // The vertex array stores the element buffer binding, so this has to happen while _vao is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices, GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  const GLsizei stride = GLsizei(ParticleSystem::InstanceFloats * sizeof(float));
  Gl::VertexFloats(Gl::Attr::ParticleCenter, 4, stride, 0, 1);
  Gl::VertexFloats(Gl::Attr::ParticleColor, 4, stride, 4 * sizeof(float), 1);
  Gl::VertexFloats(Gl::Attr::ParticleSpin, 1, stride, 8 * sizeof(float), 1);
}

void ParticlePass::Draw(const CameraView& view, GlState& state, RenderStats& stats) {
  Build(view);
  if (_ranges.empty()) return;
  if (_vao == 0) CreateQuad();
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_instances.size() * sizeof(float)), _instances.data(), GL_STREAM_DRAW);
  for (const Range& r : _ranges) {
    if (!UseBatchMaterial(*r.Mat, state, false)) continue;
    glBindVertexArray(_vao);
    // Attribute pointers capture the buffer bound at the time of the call, so this one must be
    // current before they are set again.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const GLsizei stride = GLsizei(ParticleSystem::InstanceFloats * sizeof(float));
    // The draw call below has no base-instance argument, so the attributes are moved to the
    // range's first particle instead: a First of 15 skips 15 strides.
    const size_t base = r.First * size_t(stride);
    Gl::VertexFloats(Gl::Attr::ParticleCenter, 4, stride, base, 1);
    Gl::VertexFloats(Gl::Attr::ParticleColor, 4, stride, base + 4 * sizeof(float), 1);
    Gl::VertexFloats(Gl::Attr::ParticleSpin, 1, stride, base + 8 * sizeof(float), 1);
    glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr, GLsizei(r.Count));
    ++stats.DrawCalls;
  }
  stats.Particles += int(_instances.size() / ParticleSystem::InstanceFloats);
}

void ParticlePass::Release() {
  if (_vao) {
    glDeleteVertexArrays(1, &_vao);
    GLuint buffers[] = {_quad, _indices, _instanceBuffer};
    glDeleteBuffers(3, buffers);
  }
  _vao = _quad = _indices = _instanceBuffer = 0;
}

} // namespace Engine::Detail
