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

// A camera-facing strip through a list of points, drawn batched with every other line and
// trail of the same material. Width and colour run from start to end along the points.
class LineRenderer : public Component {
public:
  // Editor-set.
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Colors::White;
  Color endColor = Colors::White;
  bool useWorldSpace = true;          // otherwise points are local to the transform
  bool loop = false;                  // join the last point back to the first
  std::shared_ptr<Material> material; // none: the default line material

  ~LineRenderer() override;

  void SetPositionCount(int count);
  int PositionCount() const { return int(_positions.size()); }
  void SetPosition(int index, const glm::vec3& position);
  glm::vec3 GetPosition(int index) const;
  void SetPositions(std::span<const glm::vec3> positions);
  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(const Color& color) { startColor = endColor = color; }

  const Material& DrawMaterial() const;
  // Renderer use: the strip's points in world space.
  void AppendPoints(std::vector<RibbonPoint>& out) const;
  static const std::vector<LineRenderer*>& All();

  void OnEnable() override;
  void OnDisable() override;

private:
  std::vector<glm::vec3> _positions;
  int _slot = -1;
};

} // namespace Engine
