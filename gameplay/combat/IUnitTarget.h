#pragma once

namespace Engine {
class Transform;
}

namespace Gameplay {

// What the unit is going after; none when it has no target.
class IUnitTarget {
public:
  virtual ~IUnitTarget() = default;

  virtual Engine::Transform* Target() const = 0;
  virtual void SetTarget(Engine::Transform* target) = 0;
};

} // namespace Gameplay
