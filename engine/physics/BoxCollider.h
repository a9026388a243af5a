#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

/// A box collider, scaled with its object.
class BoxCollider : public Collider {
public:
  /// Full edge lengths in local space (metres before the object's scale).
  const glm::vec3& Size() const { return _size; }
  /// Full edge lengths in local space; rebuilds the shape.
  void SetSize(const glm::vec3& size);

protected:
  /// Half the size times the world scale.
  ShapeKey MakeShapeKey(const glm::vec3& lossyScale) const override;

private:
  glm::vec3 _size{1.0f};
};

} // namespace Engine
