/*
 * Turns stick events into a stored direction and, each physics step, that direction into a force
 * on the hero's body. OnReady subscribes to the stick and sets _ready, without which FixedUpdate
 * does nothing. The raw and the snapped direction are both kept, so the snap setting can change
 * between steps without new stick input.
 */
#include "gameplay/hero/HeroController.h"

#include "engine/physics/Rigidbody.h"
#include "gameplay/hero/HeroPickUpController.h"
#include "gameplay/hero/IHeroData.h"
#include "gameplay/run/IGameplayConfig.h"
#include "gameplay/stats/IStatOwner.h"
#include "lib/input/SingleJoystick.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>

namespace Gameplay {

namespace {
constexpr float SmallestPositive = std::numeric_limits<float>::min();
constexpr float NormalizeEpsilon = 0.00001f;
// A stick at a halfway angle reaches us a rounding error either side of it; within this it
// counts as halfway and goes to the lower direction.
constexpr float HalfwayTolerance = 1e-5f;
} // namespace

glm::vec2 HeroController::SnapDirection(glm::vec2 v) {
  constexpr float pi = glm::pi<float>();
  float a = std::atan2(v.y, v.x);
  if (a < 0.0f) a += 2.0f * pi;
  float b = pi / 8.0f;
  float angle = 0.0f;
  // b is the upper edge of a 45 degree sector and angle its centre. At 50 degrees the edge goes
  // from 22.5 to 67.5 and angle becomes 45. At 350 the edge ends at 382.5 and angle at 360, which
  // is the first direction again.
  while (b < a - HalfwayTolerance) {
    b += pi / 4.0f;
    angle = b - pi / 8.0f;
  }
  return glm::length(v) * glm::vec2(std::cos(angle), std::sin(angle));
}

glm::vec3 HeroController::Velocity() const { return body->Velocity(); }

// Steering starts once every collaborator is in place, the stick included.
void HeroController::OnReady() {
  _ready = true;
  Kiv::Inputs::VirtualJoystick& stick = _joystick->Joystick();
  _joystickLife = _joystick;
  _changedToken = stick.OnInputChanged().Subscribe([this](glm::vec2 v) { HandleInputChanged(v); });
  _releasedToken = stick.OnInputReleased().Subscribe([this] { HandleInputReleased(); });
}

void HeroController::OnDestroy() {
  if (Kiv::Inputs::SingleJoystick* joystick = _joystickLife.Get()) {
    joystick->Joystick().OnInputChanged().Unsubscribe(_changedToken);
    joystick->Joystick().OnInputReleased().Unsubscribe(_releasedToken);
  }
}

void HeroController::HandleInputChanged(glm::vec2 v) {
  RequestedDirection = v;
  // A zero vector has no angle to snap, so the last snapped direction stays.
  if (glm::dot(v, v) <= SmallestPositive) return;
  RequestedSnapDirection = SnapDirection(v);
}

void HeroController::HandleInputReleased() {
  RequestedDirection = glm::vec2(0.0f);
  RequestedSnapDirection = glm::vec2(0.0f);
  OnIdle.Raise();
}

void HeroController::Teleport(const glm::vec3& destination) {
  // Read before the move, because listeners need both ends to shift what travels with the hero.
  const glm::vec3 from = body->Position();
  body->SetVelocity(glm::vec3(0.0f));
  body->MovePosition(destination);
  OnTeleport.Raise(from, destination);
}

float HeroController::MovementForce() const {
  return _heroData->BaseMovementForce() * _motionSpeedMultiplierStatOwner->Value();
}

void HeroController::FixedUpdate() {
  if (!_ready || !body) return;
  body->SetDrag(_gameplayConfig->HeroDrag());
  if (body->Mass() != _heroData->BaseMass()) body->SetMass(_heroData->BaseMass());

  const glm::vec2 d = _gameplayConfig->CardinalDirectionSnapEnabled() ? RequestedSnapDirection : RequestedDirection;
  const float length = glm::length(d);
  if (length < SmallestPositive) return;

  const float fullForce = MovementForce();
  float force = fullForce;
  // With a full force of 10, a mass of 4 and a multiplier of 0.5 the force is 10 - 2 = 8, and
  // OnMove reports 0.8. From a mass of 20 on it stays at 0 instead of pushing backwards.
  if (_gameplayConfig->WeightEnabled())
    force = std::max(force - _heroPickUpController->GetTotalMass() * _carryStrengthMultiplier->Value(), 0.0f);

  // Dividing by the length makes the push independent of how far the stick is tilted.
  const glm::vec2 unit = length > NormalizeEpsilon ? d / length : glm::vec2(0.0f);
  body->AddForce(glm::vec3(unit * force, 0.0f));
  // A zero unloaded force has nothing to share; report it as fully spent.
  OnMove.Raise(fullForce > 0.0f ? force / fullForce : 0.0f);
}

} // namespace Gameplay
