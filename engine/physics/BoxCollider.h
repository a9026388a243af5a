#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
  // Full edge lengths in local space.
  const glm::vec3& Size() const { return _size; }
  void SetSize(const glm::vec3& size);

protected:
  ShapeKey MakeShapeKey(const glm::vec3& lossyScale) const override;

private:
  glm::vec3 _size{1.0f};
};

} // namespace Engine
