/*
 * Turns lines and trails into ribbons for one camera and draws them batched by material. Draw runs
 * the steps in a fixed order: Gather lists and sorts the visible sources, Build makes their
 * triangles and merges neighbours with equal batch keys into ranges, then a single upload serves
 * all ranges. The lists are refilled for each camera and hold plain pointers to renderers and
 * materials, so they are meant for use within one Draw.
 */
#include "engine/render/detail/LinePass.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/detail/GlAttributes.h"
#include "engine/render/detail/Uniforms.h"

#include <algorithm>

namespace Engine::Detail {
namespace {
bool Visible(const Component& c, const CameraView& view) {
  const int layer = c.GetGameObject().Layer();
  // The bounds are tested first because shifting by a negative or too large count is undefined.
  return layer >= 0 && layer < 32 && ((view.CullingMask >> layer) & 1u);
}

bool Drawable(const Material& m) { return m.GetShader().Input() == VertexInput::Line; }
} // namespace

void LinePass::Gather(const CameraView& view) {
  _sources.clear();
  for (LineRenderer* l : LineRenderer::All())
    if (Visible(*l, view) && Drawable(l->DrawMaterial())) _sources.push_back({&l->DrawMaterial(), l, false});
  for (TrailRenderer* t : TrailRenderer::All())
    if (Visible(*t, view) && Drawable(t->DrawMaterial())) _sources.push_back({&t->DrawMaterial(), t, true});
  // Build compares a source only with the last range, so sources with equal keys have to be
  // neighbours.
  std::sort(_sources.begin(), _sources.end(), [](const Source& a, const Source& b) {
    return std::pair(a.Mat->GetShader().Id(), a.Mat->BatchKey()) <
           std::pair(b.Mat->GetShader().Id(), b.Mat->BatchKey());
  });
}

void LinePass::Build(const CameraView& view) {
  _vertices.clear();
  _ranges.clear();
  for (const Source& s : _sources) {
    _points.clear();
    if (s.IsTrail)
      static_cast<const TrailRenderer*>(s.Owner)->AppendPoints(_points);
    else
      static_cast<const LineRenderer*>(s.Owner)->AppendPoints(_points);
    const size_t before = _vertices.size();
    AppendRibbon(_points, view, _vertices);
    // A source that gave no triangles must not open an empty range.
    if (_vertices.size() == before) continue;
    // Sources with keys A, A, B and 12, 6, 30 vertices give ranges with First 0, Count 18 and
    // First 18, Count 30.
    if (_ranges.empty() || _ranges.back().Mat->BatchKey() != s.Mat->BatchKey()) _ranges.push_back({s.Mat, before, 0});
    _ranges.back().Count += _vertices.size() - before;
  }
}

void LinePass::Draw(const CameraView& view, GlState& state, RenderStats& stats) {
  Gather(view);
  Build(view);
  if (_ranges.empty()) return;
  if (_vao == 0) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // The vertex array records _vbo and these offsets. Later uploads replace the contents under
    // the same buffer name, so this setup is needed only once.
    Gl::VertexFloats(Gl::Attr::Position, 3, sizeof(LineVertex), offsetof(LineVertex, Position));
    Gl::VertexFloats(Gl::Attr::UV, 2, sizeof(LineVertex), offsetof(LineVertex, UV));
    Gl::VertexBytes(Gl::Attr::Color, 4, sizeof(LineVertex), offsetof(LineVertex, Color));
  }
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(LineVertex)), _vertices.data(), GL_STREAM_DRAW);
  for (const Range& r : _ranges) {
    if (!UseBatchMaterial(*r.Mat, state, !r.Mat->IsTransparent())) continue;
    // Bound again so that the draw does not depend on what UseBatchMaterial leaves bound.
    glBindVertexArray(_vao);
    glDrawArrays(GL_TRIANGLES, GLint(r.First), GLsizei(r.Count));
    ++stats.DrawCalls;
  }
  stats.LineVertices += int(_vertices.size());
}

void LinePass::Release() {
  if (_vao) {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
  }
  _vao = _vbo = 0;
}

} // namespace Engine::Detail
