#pragma once
#include "engine/core/Component.h"

namespace Engine {
class Animator;
class Transform;
} // namespace Engine

namespace Gameplay {

// Turns the hero's model towards where the stick points and leans it into the flight, from
// the animator's "moveX" and "moveY". The face stays towards the camera: the model turns by
// a three-quarter angle, never all the way round.
class HeroLeanController final : public Engine::Component {
public:
  // Editor-set.
  Engine::Animator* animator = nullptr;
  Engine::Transform* model = nullptr;
  float turnAngle = 35.0f; // degrees
  float leanAngle = 18.0f; // degrees
  float tiltAngle = 10.0f; // degrees, nose up or down with moveY
  float sharpness = 10.0f; // per second

  float Facing() const { return _facing; }

  void LateUpdate() override;

private:
  float _facing = 1.0f; // +1 right, -1 left
  float _yaw = 0.0f;
  float _roll = 0.0f;
  float _pitch = 0.0f;
};

} // namespace Gameplay
