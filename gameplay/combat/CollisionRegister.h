#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routines.h"
#include "frame/InjectPoints.h"

namespace Engine {
class Collider;
}

namespace Gameplay {

class DamageCollisionManager;

// Puts a unit's body in the fight while the unit is enabled (enemies, the camp).
class CollisionRegister final : public Engine::Component {
  KIV_INJECTABLE(CollisionRegister);

public:
  // Editor-set: the collider to register.
  Engine::Collider* body = nullptr;

  void OnEnable() override;
  void OnDisable() override;

private:
  DamageCollisionManager* _damageCollisionManager = nullptr;
  Engine::RoutineId _waitForManager = 0;
  bool _registered = false;
};

KIV_INJECT_POINTS(CollisionRegister, void, KIV_INJECT(_damageCollisionManager));

} // namespace Gameplay
