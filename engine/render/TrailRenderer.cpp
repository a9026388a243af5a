/*
 * Records timestamped positions of a moving object and turns them into ribbon points for drawing.
 * LateUpdate expires old points and samples new ones; AppendPoints reads them back newest first
 * with width and colour by age. Points are stored oldest first, which both expiry and the size cap
 * depend on.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/detail/RenderList.h"

#include <algorithm>

namespace Engine {
namespace {
// Enabled ones, for the renderer to walk; kept by the runtime.
Detail::RenderList<TrailRenderer>& List() { return Detail::EnabledList<TrailRenderer>(); }
} // namespace

TrailRenderer::~TrailRenderer() { List().Remove(_slot); }

const std::vector<TrailRenderer*>& TrailRenderer::All() { return List().Items(); }

void TrailRenderer::OnEnable() {
  List().Add(this, _slot);
  _points.reserve(size_t(std::max(2, maxPoints)));
  Clear();
}

void TrailRenderer::OnDisable() { List().Remove(_slot); }

const Material& TrailRenderer::DrawMaterial() const { return material ? *material : *Material::DefaultLine(); }

void TrailRenderer::AddPosition(const glm::vec3& position) {
  // At least two points are allowed whatever maxPoints says, because a strip needs two ends.
  if (!_points.empty() && int(_points.size()) >= std::max(2, maxPoints)) _points.erase(_points.begin());
  _points.push_back({position, Time::TimeSinceStart()});
}

void TrailRenderer::Expire(double now) {
  // Stamps rise along the list, so everything before the first live point has expired. If none is
  // alive, the whole list goes.
  auto alive = std::find_if(_points.begin(), _points.end(), [&](const Stamp& s) { return now - s.Time <= time; });
  _points.erase(_points.begin(), alive);
}

void TrailRenderer::LateUpdate() {
  const double now = Time::TimeSinceStart();
  // Expiry comes before the emitting check so that a trail that stopped emitting still fades out.
  Expire(now);
  if (!emitting) return;
  const glm::vec3 p = GetTransform().Position();
  if (_points.empty() || glm::distance(_points.back().Position, p) >= minVertexDistance) AddPosition(p);
}

void TrailRenderer::AppendPoints(std::vector<RibbonPoint>& out) const {
  const double now = Time::TimeSinceStart();
  // The lower bound avoids dividing by zero when time is 0. With time 0.5, a point 0.25 seconds
  // old gets t 0.5, halfway from start to end.
  const float span = std::max(time, 1e-4f);
  auto add = [&](const glm::vec3& position, double stamp) {
    const float t = std::clamp(float(now - stamp) / span, 0.0f, 1.0f);
    out.push_back({position, glm::mix(startWidth, endWidth, t), glm::mix(startColor, endColor, t), t});
  };
  const size_t first = out.size();
  // The head follows the object between samples, so the strip never lags behind it.
  if (emitting && !_points.empty()) add(GetTransform().Position(), now);
  for (auto it = _points.rbegin(); it != _points.rend(); ++it) add(it->Position, it->Time);
  // A single point makes no strip, so it is taken back; points already in out from before this
  // call stay.
  if (out.size() - first < 2) out.resize(first);
}

} // namespace Engine
