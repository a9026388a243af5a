/*
 * Widens a centre line into triangles that face the camera. Each point takes a sideways direction
 * from the line's local direction and the view, gives a corner half its width to each side, and
 * joins the pair before it, so n points append 6 * (n - 1) vertices. Existing contents of the
 * output stay, and Shape keeps its default for the caller to fill in.
 */
#include "engine/render/detail/Ribbon.h"

namespace Engine::Detail {
namespace {
glm::vec3 SideAt(const std::vector<RibbonPoint>& points, size_t i, const CameraView& view, const glm::vec3& previous) {
  const size_t n = points.size();
  // The neighbours on both sides give the direction, clamped at the ends: point 0 uses points 0
  // and 1.
  glm::vec3 tangent = points[std::min(i + 1, n - 1)].Position - points[i == 0 ? 0 : i - 1].Position;
  glm::vec3 toCamera = view.Orthographic ? -view.Forward : view.Position - points[i].Position;
  glm::vec3 side = glm::cross(tangent, toCamera);
  float length = glm::length(side);
  // Seen end-on the strip has no sensible side; keep the last one rather than collapse.
  return length > 1e-6f ? side / length : previous;
}
} // namespace

void AppendRibbon(const std::vector<RibbonPoint>& points, const CameraView& view, std::vector<SpriteVertex>& out) {
  if (points.size() < 2) return;
  // Stands in until a point yields a usable side, as when the first is seen end-on.
  glm::vec3 side(0.0f, 1.0f, 0.0f);
  SpriteVertex prevL{}, prevR{};
  for (size_t i = 0; i < points.size(); ++i) {
    const RibbonPoint& p = points[i];
    side = SideAt(points, i, view, side);
    const glm::vec3 half = side * (p.Width * 0.5f);
    const glm::u8vec4 color = ToBytes(p.Tint);
    const SpriteVertex left{p.Position - half, {p.U, 0.0f}, color};
    const SpriteVertex right{p.Position + half, {p.U, 1.0f}, color};
    if (i > 0) out.insert(out.end(), {prevL, prevR, right, prevL, right, left});
    prevL = left;
    prevR = right;
  }
}

} // namespace Engine::Detail
