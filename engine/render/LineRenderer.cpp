/*
 * Stores a line's points as given and turns them into ribbon points when the renderer asks.
 * Enabling puts the component in a list shared by all lines, disabling or destroying it takes it
 * out, and _slot ties the component to its place there. Transform, width and colour are applied
 * afresh in AppendPoints, so changing them needs no update of the stored points.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/detail/RenderList.h"

#include <stdexcept>
#include <string>

namespace Engine {
namespace {
// Enabled ones, for the renderer to walk; kept by the runtime.
Detail::RenderList<LineRenderer>& List() { return Detail::EnabledList<LineRenderer>(); }
} // namespace

// The list holds raw pointers, so a line must be out of it before its memory goes.
LineRenderer::~LineRenderer() { List().Remove(_slot); }

const std::vector<LineRenderer*>& LineRenderer::All() { return List().Items(); }
void LineRenderer::OnEnable() { List().Add(this, _slot); }
void LineRenderer::OnDisable() { List().Remove(_slot); }

const Material& LineRenderer::DrawMaterial() const { return material ? *material : *Material::DefaultLine(); }

// Clamped before the cast: a negative int turned into size_t would ask for a huge list.
void LineRenderer::SetPositionCount(int count) { _positions.resize(size_t(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
  if (index < 0 || index >= PositionCount())
    throw std::out_of_range("LineRenderer position " + std::to_string(index) + " is outside 0.." +
                            std::to_string(PositionCount() - 1));
  _positions[size_t(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount())
    throw std::out_of_range("LineRenderer position " + std::to_string(index) + " is outside 0.." +
                            std::to_string(PositionCount() - 1));
  return _positions[size_t(index)];
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
  _positions.assign(positions.begin(), positions.end());
}

void LineRenderer::AppendPoints(std::vector<RibbonPoint>& out) const {
  const size_t n = _positions.size();
  if (n < 2) return;
  // A loop emits its first point again at the end: 4 points give 5 ribbon points, and i % n takes
  // index 4 back to point 0.
  const size_t total = loop ? n + 1 : n;
  const glm::mat4* local = useWorldSpace ? nullptr : &GetTransform().LocalToWorldMatrix();
  for (size_t i = 0; i < total; ++i) {
    const glm::vec3& p = _positions[i % n];
    // Runs from 0 to 1 by point number, not by distance: the third of 5 points gets 0.5 however
    // they are spaced. total is at least 2 here, so the divisor is never 0.
    const float t = float(i) / float(total - 1);
    out.push_back({local ? glm::vec3(*local * glm::vec4(p, 1.0f)) : p, glm::mix(startWidth, endWidth, t),
                   glm::mix(startColor, endColor, t), t});
  }
}

} // namespace Engine
