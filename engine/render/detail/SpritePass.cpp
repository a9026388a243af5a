/*
 * Collects the particles, lines and trails a camera can see, turns them into world-space triangles
 * and draws them in as few calls as their materials allow. Gather filters and sorts the sources,
 * Build writes their vertices and merges neighbours of equal state into ranges, and Draw uploads
 * everything once and issues a call per range. The vectors are members so their memory is reused,
 * and they hold one camera's data at a time.
 */
#include "engine/render/detail/SpritePass.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PropertyId.h"
#include "engine/render/Shader.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/detail/GlAttributes.h"
#include "engine/render/detail/Uniforms.h"

#include <algorithm>
#include <tuple>

namespace Engine::Detail {
namespace {
// The range test comes before the shift, so a layer outside 0..31 is simply not visible instead of
// shifting by an invalid amount.
bool Visible(const Component& c, const CameraView& view) {
  const int layer = c.GetGameObject().Layer();
  return layer >= 0 && layer < 32 && ((view.CullingMask >> layer) & 1u);
}

// Other inputs expect attributes this vertex buffer does not supply, so their materials are
// skipped.
bool Drawable(const Material& m) { return m.GetShader().Input() == VertexInput::Sprite; }

float BlendOf(const Material& m) {
  switch (m.Mode()) {
  case RenderMode::Additive:
    return float(SpriteAdditive);
  case RenderMode::Transparent:
    return float(SpriteAlpha);
  case RenderMode::Opaque:
    break;
  }
  return float(SpriteOpaque);
}

// Constructed on the first call and reused, so the name is not turned into an id for each particle
// system.
const PropertyId& RoundnessId() {
  static const PropertyId id("_Roundness");
  return id;
}

// A quad's corners (-0.5..0.5) and their UVs, as two triangles.
constexpr float Corners[6][4] = {{-0.5f, 0.5f, 0, 0}, {0.5f, 0.5f, 1, 0},  {0.5f, -0.5f, 1, 1},
                                 {-0.5f, 0.5f, 0, 0}, {0.5f, -0.5f, 1, 1}, {-0.5f, -0.5f, 0, 1}};
} // namespace

void SpritePass::Gather(const CameraView& view) {
  _sources.clear();
  for (const ParticleSystem* p : ParticleSystem::All())
    if (p->ParticleCount() > 0 && Visible(*p, view) && Drawable(p->DrawMaterial()))
      _sources.push_back({&p->DrawMaterial(), p, Kind::Particles, uint32_t(_sources.size())});
  for (LineRenderer* l : LineRenderer::All())
    if (Visible(*l, view) && Drawable(l->DrawMaterial()))
      _sources.push_back({&l->DrawMaterial(), l, Kind::Line, uint32_t(_sources.size())});
  for (TrailRenderer* t : TrailRenderer::All())
    if (Visible(*t, view) && Drawable(t->DrawMaterial()))
      _sources.push_back({&t->DrawMaterial(), t, Kind::Trail, uint32_t(_sources.size())});
  // Sorting puts equal states side by side, which lets Build merge them. std::sort does not keep
  // the order of equal elements, so Order as the last key restores the order of gathering.
  std::sort(_sources.begin(), _sources.end(), [](const Source& a, const Source& b) {
    return std::tuple(a.Mat->GetShader().Id(), a.Mat->BlendGroupKey(), a.Order) <
           std::tuple(b.Mat->GetShader().Id(), b.Mat->BlendGroupKey(), b.Order);
  });
}

void SpritePass::AppendParticles(const Source& s, const CameraView& view) {
  // Owner carries no type of its own; the cast is valid because Gather pairs Kind::Particles with
  // a ParticleSystem.
  const auto& system = *static_cast<const ParticleSystem*>(s.Owner);
  _particles.clear();
  system.WriteInstances(_particles);
  // The rows of the view rotation are the camera's axes in world space. GLM indexes by column
  // first, so a row is read across the columns.
  const glm::vec3 right(view.View[0][0], view.View[1][0], view.View[2][0]);
  const glm::vec3 up(view.View[0][1], view.View[1][1], view.View[2][1]);
  const glm::vec2 shape(std::clamp(s.Mat->GetFloat(RoundnessId(), 1.0f), 0.0f, 1.0f), BlendOf(*s.Mat));
  for (size_t i = 0; i + ParticleSystem::InstanceFloats <= _particles.size(); i += ParticleSystem::InstanceFloats) {
    // Layout of one instance: 0..2 centre, 3 size, 4..7 colour, 8 rotation in radians.
    const float* p = &_particles[i];
    const glm::vec3 center(p[0], p[1], p[2]);
    const float size = p[3], c = std::cos(p[8]), sn = std::sin(p[8]);
    const glm::u8vec4 color = ToBytes(Color(p[4], p[5], p[6], p[7]));
    for (const auto& k : Corners) {
      // Rotates the corner, then scales it. With size 2 and a quarter turn, (-0.5, 0.5) becomes
      // (-1, -1) along right and up.
      const glm::vec2 corner = glm::vec2(c * k[0] - sn * k[1], sn * k[0] + c * k[1]) * size;
      _vertices.push_back({center + right * corner.x + up * corner.y, {k[2], k[3]}, color, shape});
    }
    ++_particleCount;
  }
}

void SpritePass::Build(const CameraView& view) {
  _vertices.clear();
  _ranges.clear();
  _particleCount = 0;
  _stripVertices = 0;
  for (const Source& s : _sources) {
    const size_t before = _vertices.size();
    if (s.Type == Kind::Particles) {
      AppendParticles(s, view);
    } else {
      _points.clear();
      if (s.Type == Kind::Trail)
        static_cast<const TrailRenderer*>(s.Owner)->AppendPoints(_points);
      else
        static_cast<const LineRenderer*>(s.Owner)->AppendPoints(_points);
      AppendRibbon(_points, view, _vertices);
      // AppendRibbon leaves the default Shape, so the material's blend is written afterwards. The
      // -1 marks the vertices as a strip instead of a particle.
      const glm::vec2 shape(-1.0f, BlendOf(*s.Mat));
      for (size_t i = before; i < _vertices.size(); ++i) _vertices[i].Shape = shape;
      _stripVertices += int(_vertices.size() - before);
    }
    // A line with fewer than two points adds nothing and must not open an empty range.
    if (_vertices.size() == before) continue;
    // Only the last range can grow, which relies on Gather's sorting. Sources of equal state
    // adding 60 and 12 vertices give one range of 72, drawn with the first one's material.
    if (_ranges.empty() || _ranges.back().Mat->BlendGroupKey() != s.Mat->BlendGroupKey() ||
        _ranges.back().Mat->GetShader().Id() != s.Mat->GetShader().Id())
      _ranges.push_back({s.Mat, before, 0});
    _ranges.back().Count += _vertices.size() - before;
  }
}

void SpritePass::Draw(const CameraView& view, GlState& state, RenderStats& stats) {
  Gather(view);
  Build(view);
  if (_ranges.empty()) return;
  if (_vao == 0) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // The vertex array remembers _vbo with these attributes, so later uploads into the same buffer
    // need no new setup.
    Gl::VertexFloats(Gl::Attr::Position, 3, sizeof(SpriteVertex), offsetof(SpriteVertex, Position));
    Gl::VertexFloats(Gl::Attr::UV, 2, sizeof(SpriteVertex), offsetof(SpriteVertex, UV));
    Gl::VertexBytes(Gl::Attr::Color, 4, sizeof(SpriteVertex), offsetof(SpriteVertex, Color));
    Gl::VertexFloats(Gl::Attr::SpriteShape, 2, sizeof(SpriteVertex), offsetof(SpriteVertex, Shape));
  }
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(SpriteVertex)), _vertices.data(), GL_STREAM_DRAW);
  for (const Range& r : _ranges) {
    const bool opaque = !r.Mat->IsTransparent();
    // A range whose shader cannot be used is skipped, and the others still draw.
    if (!UseBatchMaterial(*r.Mat, state, opaque)) continue;
    // Has to follow UseBatchMaterial, which sets the material's own blend mode and would otherwise
    // override this one.
    if (!opaque) state.BlendPremultiplied();
    glBindVertexArray(_vao);
    glDrawArrays(GL_TRIANGLES, GLint(r.First), GLsizei(r.Count));
    ++stats.DrawCalls;
  }
  stats.Particles += _particleCount;
  stats.LineVertices += _stripVertices;
}

void SpritePass::Release() {
  if (_vao) {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
  }
  // Zero makes the next Draw create both objects again.
  _vao = _vbo = 0;
}

} // namespace Engine::Detail
