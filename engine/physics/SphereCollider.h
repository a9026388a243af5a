#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);

protected:
  // The largest scale axis scales the radius.
  ShapeKey MakeShapeKey(const glm::vec3& lossyScale) const override;

private:
  float _radius = 0.5f;
};

} // namespace Engine
