#pragma once
#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <cstdint>
#include <vector>

namespace Engine {

// A shot the real camera can take: where to stand (its own transform, or following a target
// with an offset and damping), where to look (its own rotation, or at a target), its field
// of view and a noise channel for shake. A CameraBrain shows the enabled virtual camera of
// highest priority and blends when that changes.
class VirtualCamera : public Component {
public:
  // Editor-set.
  int priority = 10;
  glm::vec3 followOffset{0.0f, 0.0f, -10.0f}; // world space, from the follow target
  glm::vec3 followDamping{0.0f};              // seconds to close most of the gap, per axis; 0 snaps
  glm::vec3 lookAtOffset{0.0f};
  float fieldOfView = 60.0f;

  void SetFollow(Transform* target);
  Transform* Follow() const;
  void SetLookAt(Transform* target);
  Transform* LookAt() const;

  CameraNoise& Noise() { return _noise; }
  const CameraNoise& Noise() const { return _noise; }

  // Shown by a brain, alone or as one side of a blend.
  bool IsLive() const;
  // The pose of the last update, noise included.
  const CameraPose& State() const { return _state; }

  // Moves the camera's own transform after its targets and computes State(); done by the
  // brain, once per frame at most. A camera that was not updated last frame snaps instead of
  // damping, so it never drifts in from where it was left long ago.
  void UpdateState(float scaledDelta, float unscaledDelta);

  // Enabled cameras in enabling order; the last enabled wins a tie in priority.
  static const std::vector<VirtualCamera*>& Enabled();
  uint64_t ActivationOrder() const { return _activationOrder; }

  void OnEnable() override;
  void OnDisable() override;

private:
  void MoveToFollowTarget(float dt, bool snap);
  void TurnToLookAtTarget();

  Handle<GameObject> _follow;
  Handle<GameObject> _lookAt;
  CameraNoise _noise;
  CameraPose _state;
  uint64_t _activationOrder = 0;
  uint64_t _lastUpdateFrame = 0;
  bool _everUpdated = false;
};

} // namespace Engine
