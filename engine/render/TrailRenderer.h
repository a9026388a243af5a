#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/RibbonPoint.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine {

class Material;

/// A strip behind its moving transform: a point is added whenever the object has moved
/// minVertexDistance, and points older than `time` seconds (scaled time) fall away. Width and
/// colour run from the head (start) to the tail (end). Enabling it starts a fresh trail.
class TrailRenderer : public Component {
public:
  // Editor-set.
  float time = 0.5f;                      ///< seconds a point lives
  float minVertexDistance = 0.1f;         ///< metres moved before a new point is added
  float startWidth = 0.2f;                ///< metres across at the head
  float endWidth = 0.0f;                  ///< metres across at a point `time` seconds old
  Color startColor = Colors::White;       ///< tint at the head
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f}; ///< tint at a point `time` seconds old
  bool emitting = true;                   ///< adds points; off lets the trail run out
  int maxPoints = 256;                    ///< the oldest point goes when a new one would exceed this
  std::shared_ptr<Material> material;     ///< none: the default line material

  /// Leaves the trail list.
  ~TrailRenderer() override;

  /// Drops every point.
  void Clear() { _points.clear(); }
  /// Adds a world point (metres) stamped now, whether or not the object moved.
  void AddPosition(const glm::vec3& position);
  /// Points alive now.
  int PositionCount() const { return int(_points.size()); }

  /// material, or the default line material.
  const Material& DrawMaterial() const;
  /// Renderer use: head first, in world space.
  void AppendPoints(std::vector<RibbonPoint>& out) const;
  /// Enabled trails, in no particular order.
  static const std::vector<TrailRenderer*>& All();

  /// Joins the trail list and starts a fresh trail.
  void OnEnable() override;
  /// Leaves the trail list; the points stay until the next enable.
  void OnDisable() override;
  /// Drops expired points and adds one when the object has moved far enough.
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
