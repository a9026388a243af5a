/*
 * Moves one pick-up between loose and carried. ApplyForce stores a kick that a routine delivers
 * once the tuning is there, Grab hangs the body on a spring joint, and Release or deactivation
 * disables that joint but keeps it for the next grab. Joint() goes by the enabled flag, so that
 * flag alone tells carried from loose.
 */
#include "gameplay/pickups/PickUpController.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "gameplay/run/IGameplayConfig.h"

namespace Gameplay {

void PickUpController::ApplyForce(const glm::vec3& impulseDirection) {
  // A second call before the kick is delivered only replaces the direction: the waiting routine
  // reads it late, and one kick is applied.
  _impulseDirection = impulseDirection;
  if (_spawnForce == 0) _spawnForce = Engine::Routines::Start(*this, [this] { return TryApplySpawnForce(); });
}

bool PickUpController::TryApplySpawnForce() {
  if (!_gameplayConfig) return false;
  // Cleared as the routine finishes, so a later ApplyForce starts a new one.
  _spawnForce = 0;
  body->AddForce(_impulseDirection * _gameplayConfig->PickUpSpawnImpulseForce(), Engine::ForceMode::Impulse);
  body->AddTorque({0.0f, 0.0f, _gameplayConfig->PickUpSpawnTorque()});
  return true;
}

void PickUpController::Awake() {
  if (spring && !_joint) _joint = spring;
}

void PickUpController::Grab(Engine::Rigidbody& ownerBody) {
  // A released spring is kept disabled rather than destroyed, so grabbing again reuses it.
  Engine::SpringJoint* joint = _joint.Get();
  if (!joint) {
    joint = GetGameObject().AddComponent<Engine::SpringJoint>();
    _joint = joint;
  }
  joint->SetAutoConfigureConnectedAnchor(false);
  joint->SetConnectedAnchor(settings.ropeAnchor);
  joint->SetSpring(settings.springStrength);
  joint->SetDamper(settings.damper);
  // The load slows the hero through its thrust, never through the spring.
  joint->SetConnectedMassScale(0.0f);
  joint->SetConnectedBody(&ownerBody);
  joint->SetEnabled(true);

  if (shakeScaleTarget) {
    // Ends a punch still running, so the new one does not start from a half-punched scale.
    Engine::Tweens::Complete(shakeScaleTarget);
    Engine::Tweens::PunchScale(*shakeScaleTarget, glm::vec3(0.25f), 0.3f, 5, 1.0f);
  }
}

void PickUpController::Release() {
  if (Engine::SpringJoint* joint = _joint.Get()) joint->SetEnabled(false);
}

void PickUpController::Teleport(const glm::vec3& position) { body->MovePosition(position); }

Engine::SpringJoint* PickUpController::Joint() const {
  Engine::SpringJoint* joint = _joint.Get();
  return joint && joint->Enabled() ? joint : nullptr;
}

void PickUpController::OnDisable() {
  Release();
  // A reused pick-up must not receive a kick left over from its last use.
  if (_spawnForce != 0) Engine::Routines::Stop(_spawnForce);
  _spawnForce = 0;
}

} // namespace Gameplay
