#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A capsule along a local axis; Height is end to end, caps included.
class CapsuleCollider : public Collider {
public:
  enum class Axis : uint8_t { X = 0, Y = 1, Z = 2 };

  float Radius() const { return _radius; }
  void SetRadius(float radius);
  float Height() const { return _height; }
  void SetHeight(float height);
  Axis Direction() const { return _direction; }
  void SetDirection(Axis axis);

protected:
  ShapeKey MakeShapeKey(const glm::vec3& lossyScale) const override;

private:
  float _radius = 0.5f;
  float _height = 2.0f;
  Axis _direction = Axis::Y;
};

} // namespace Engine
