#include "gameplay/run/FpsCameraController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/run/IGameplayConfig.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Gameplay {
namespace {

constexpr glm::vec3 Forward{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 Right{1.0f, 0.0f, 0.0f};

// Heading about the world's up, then elevation about the turned right axis: a turn without roll.
glm::quat Aim(float elevationDegrees, float headingDegrees) {
  return glm::angleAxis(glm::radians(headingDegrees), Up) * glm::angleAxis(glm::radians(-elevationDegrees), Right);
}

} // namespace

glm::quat FpsCameraController::ClampRotation(const glm::quat& rotation, glm::vec2 pitchConstraints,
                                             glm::vec2 yawConstraints) {
  // Roll never changes where the forward axis points, so elevation and heading read off it.
  const glm::vec3 forward = rotation * Forward;
  const float elevation = glm::degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
  const float heading = glm::degrees(std::atan2(forward.x, forward.z));
  return Aim(std::clamp(elevation, pitchConstraints.x, pitchConstraints.y),
             std::clamp(heading, yawConstraints.x, yawConstraints.y));
}

void FpsCameraController::Awake() {
  if (orbitTarget) _orbitOrigin = orbitTarget->LocalRotation();
}

void FpsCameraController::Update() {
  if (!orbitTarget || !_camera) return;
  orbitTarget->SetPosition(_camera->GetTransform().Position());
  // The stick turns at a steady rate, so a paused game holds the aim still.
  const glm::vec2 stick = Engine::Input::GamepadRightStick();
  if (stick != glm::vec2(0.0f)) Turn(stick * (stickTurnSpeed * Engine::Time::DeltaTime()));
  FollowPointer();
}

void FpsCameraController::FollowPointer() {
  if (!Engine::Input::PrimaryPointerHeld()) {
    _lastPos.reset();
    return;
  }
  glm::vec3 position = _camera->ScreenToViewportPoint(glm::vec3(Engine::Input::PrimaryPointerPosition(), 0.0f));
  position.x = std::clamp(position.x, 0.0f, 1.0f);
  position.y = std::clamp(position.y, 0.0f, 1.0f);
  if (!_lastPos) _lastPos = position;
  const float sensitivity = _gameplayConfig ? _gameplayConfig->ActionCameraSensitivity() : 0.0f;
  const glm::vec3 move = (position - *_lastPos) * sensitivity;
  _lastPos = position;
  Turn({move.x, move.y});
}

// The x turns about the target's up, the y about its right.
void FpsCameraController::Turn(glm::vec2 degrees) {
  if (degrees == glm::vec2(0.0f)) return;
  const glm::quat turned = orbitTarget->LocalRotation() * Aim(degrees.y, degrees.x);
  orbitTarget->SetLocalRotation(ClampRotation(turned, pitchConstraints, yawConstraints));
  OnMove.Raise();
}

void FpsCameraController::OnDisable() {
  if (orbitTarget) orbitTarget->SetLocalRotation(_orbitOrigin);
  _lastPos.reset();
}

} // namespace Gameplay
