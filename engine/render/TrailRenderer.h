#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/RibbonPoint.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine {

class Material;

// A strip behind its moving transform: a point is added whenever the object has moved
// minVertexDistance, and points older than `time` seconds (scaled time) fall away. Width and
// colour run from the head (start) to the tail (end). Enabling it starts a fresh trail.
class TrailRenderer : public Component {
public:
  // Editor-set.
  float time = 0.5f;
  float minVertexDistance = 0.1f;
  float startWidth = 0.2f;
  float endWidth = 0.0f;
  Color startColor = Colors::White;
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  bool emitting = true;
  int maxPoints = 256;                // the oldest point goes when a new one would exceed this
  std::shared_ptr<Material> material; // none: the default line material

  ~TrailRenderer() override;

  void Clear() { _points.clear(); }
  void AddPosition(const glm::vec3& position);
  int PositionCount() const { return int(_points.size()); }

  const Material& DrawMaterial() const;
  // Renderer use: head first, in world space.
  void AppendPoints(std::vector<RibbonPoint>& out) const;
  static const std::vector<TrailRenderer*>& All();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

private:
  struct Stamp {
    glm::vec3 Position;
    double Time;
  };
  void Expire(double now);

  std::vector<Stamp> _points; // oldest first
  int _slot = -1;
};

} // namespace Engine
