#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/RibbonPoint.h"

#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Material;

/// A camera-facing strip through a list of points, drawn batched with every other line and
/// trail of the same material. Width and colour run from start to end along the points.
class LineRenderer : public Component {
public:
  // Editor-set.
  float startWidth = 0.1f;            ///< metres across at the first point
  float endWidth = 0.1f;              ///< metres across at the last point
  Color startColor = Colors::White;   ///< tint at the first point
  Color endColor = Colors::White;     ///< tint at the last point
  bool useWorldSpace = true;          ///< otherwise points are local to the transform
  bool loop = false;                  ///< join the last point back to the first
  std::shared_ptr<Material> material; ///< none: the default line material

  /// Leaves the line list.
  ~LineRenderer() override;

  /// Grows (new points at the origin) or shrinks the point list; negative means 0.
  void SetPositionCount(int count);
  /// Points in the list; fewer than 2 draw nothing.
  int PositionCount() const { return int(_positions.size()); }
  /// A point in metres; throws std::out_of_range outside 0..PositionCount() - 1.
  void SetPosition(int index, const glm::vec3& position);
  /// A point in metres; throws std::out_of_range outside 0..PositionCount() - 1.
  glm::vec3 GetPosition(int index) const;
  /// Replaces the whole list (metres).
  void SetPositions(std::span<const glm::vec3> positions);
  /// One width in metres along the whole line.
  void SetWidth(float width) { startWidth = endWidth = width; }
  /// One tint along the whole line.
  void SetColor(const Color& color) { startColor = endColor = color; }

  /// material, or the default line material.
  const Material& DrawMaterial() const;
  /// Renderer use: the strip's points in world space.
  void AppendPoints(std::vector<RibbonPoint>& out) const;
  /// Enabled lines, in no particular order.
  static const std::vector<LineRenderer*>& All();

  /// Joins the line list.
  void OnEnable() override;
  /// Leaves the line list.
  void OnDisable() override;

private:
  std::vector<glm::vec3> _positions;
  int _slot = -1;
};

} // namespace Engine
