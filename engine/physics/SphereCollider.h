#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

/// A sphere collider, scaled with its object.
class SphereCollider : public Collider {
public:
  /// Metres before the object's scale (0.5 by default).
  float Radius() const { return _radius; }
  /// Metres before the object's scale; rebuilds the shape.
  void SetRadius(float radius);

protected:
  /// The largest scale axis scales the radius.
  ShapeKey MakeShapeKey(const glm::vec3& lossyScale) const override;

private:
  float _radius = 0.5f;
};

} // namespace Engine
