#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routines.h"
#include "frame/InjectPoints.h"
#include "gameplay/pickups/PickUpBodySettings.h"

#include <glm/glm.hpp>

namespace Engine {
class Rigidbody;
class SpringJoint;
class Transform;
} // namespace Engine

namespace Gameplay {

class IGameplayConfig;

// A loose piece of ore: spawned with a kick by the pick-up manager, hung from the hero on a
// spring while carried.
class PickUpController final : public Engine::Component {
  KIV_INJECTABLE(PickUpController);

public:
  // Editor-set.
  Engine::Rigidbody* body = nullptr;
  // Punched when grabbed; optional.
  Engine::Transform* shakeScaleTarget = nullptr;
  // The spring to the hero uses the rope's; the template gives the body its mass and drag.
  PickUpBodySettings settings;
  // The spring, disabled until the first grab; optional: without one the first grab adds it.
  // Templates carry it so that a pooled pick-up's first grab allocates nothing.
  Engine::SpringJoint* spring = nullptr;

  // Kicks the pick-up along impulseDirection and sets it spinning, once the run's tuning
  // has been injected (at the earliest in this frame's routine pass).
  void ApplyForce(const glm::vec3& impulseDirection);
  // Hangs the pick-up from ownerBody on its spring.
  void Grab(Engine::Rigidbody& ownerBody);
  // Lets go of the hero; a later grab attaches it again.
  void Release();
  void Teleport(const glm::vec3& position);

  // The spring to the hero while carried, else null.
  Engine::SpringJoint* Joint() const;

  void Awake() override;
  void OnDisable() override;

private:
  bool TryApplySpawnForce();

  const IGameplayConfig* _gameplayConfig = nullptr;
  Engine::Handle<Engine::SpringJoint> _joint;
  glm::vec3 _impulseDirection{0.0f};
  Engine::RoutineId _spawnForce = 0;
};

KIV_INJECT_POINTS(PickUpController, void, KIV_INJECT(_gameplayConfig));

} // namespace Gameplay
