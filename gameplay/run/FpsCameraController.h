#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "frame/InjectPoints.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

namespace Gameplay {

class IGameplayConfig;

// Aims the defend camera in Protect mode: a drag of the primary pointer (a finger, or the mouse
// with its left button held), or a gamepad's right stick, turns the orbit target, which stands
// at the real camera, within the pitch and yaw limits. Disabling it turns the target back to
// where it looked at first.
class FpsCameraController final : public Engine::Component {
  KIV_INJECTABLE(FpsCameraController);

public:
  // Raised on every frame in which a drag or the stick moved the aim.
  Engine::Event<> OnMove;

  // Editor-set.
  Engine::Transform* orbitTarget = nullptr;
  glm::vec2 pitchConstraints{-10.0f, 30.0f}; // elevation in degrees, up positive: minimum, maximum
  glm::vec2 yawConstraints{-60.0f, 60.0f};   // heading in degrees from +z, towards +x positive
  float stickTurnSpeed = 90.0f;              // degrees a second with the right stick pushed all the way

  // The rotation with its elevation and heading clamped to the limits, and no roll.
  static glm::quat ClampRotation(const glm::quat& rotation, glm::vec2 pitchConstraints, glm::vec2 yawConstraints);

  void Awake() override;
  void Update() override;
  void OnDisable() override;

private:
  // Heading (x) and elevation (y) in degrees, turned in the target's own frame.
  void Turn(glm::vec2 degrees);
  void FollowPointer();

  Engine::Camera* _camera = nullptr;
  const IGameplayConfig* _gameplayConfig = nullptr;
  std::optional<glm::vec3> _lastPos;
  glm::quat _orbitOrigin{1.0f, 0.0f, 0.0f, 0.0f};
};

KIV_INJECT_POINTS(FpsCameraController, void, KIV_INJECT(_camera), KIV_INJECT(_gameplayConfig));

} // namespace Gameplay
