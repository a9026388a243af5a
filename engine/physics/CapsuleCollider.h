#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

/// A capsule along a local axis; Height is end to end, caps included.
class CapsuleCollider : public Collider {
public:
  /// The local axis the capsule runs along.
  enum class Axis : uint8_t { X = 0, Y = 1, Z = 2 };

  /// Metres before the object's scale (0.5 by default).
  float Radius() const { return _radius; }
  /// Metres before the object's scale; rebuilds the shape.
  void SetRadius(float radius);
  /// Metres end to end before the object's scale (2 by default).
  float Height() const { return _height; }
  /// Metres end to end; a height under twice the radius makes a sphere. Rebuilds the shape.
  void SetHeight(float height);
  /// The local axis (Y by default).
  Axis Direction() const { return _direction; }
  /// Sets the local axis; rebuilds the shape.
  void SetDirection(Axis axis);

protected:
  /// Radius and half the end-sphere distance at the world scale.
  ShapeKey MakeShapeKey(const glm::vec3& lossyScale) const override;

private:
  float _radius = 0.5f;
  float _height = 2.0f;
  Axis _direction = Axis::Y;
};

} // namespace Engine
