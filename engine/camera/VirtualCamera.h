#pragma once
#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Engine {

/// A shot the real camera can take: where to stand (its own transform, or following a target
/// with an offset and damping), where to look (its own rotation, or at a target), its field
/// of view and a noise channel for shake. A CameraBrain shows the enabled virtual camera of
/// highest priority and blends when that changes.
class VirtualCamera : public Component {
public:
  // Editor-set.
  int priority = 10;                          ///< higher wins; a tie goes to the camera enabled last
  glm::vec3 followOffset{0.0f, 0.0f, -10.0f}; ///< metres in world space, from the follow target
  glm::vec3 followDamping{0.0f};              ///< seconds to close 99% of the gap, per axis; 0 snaps
  /// The followed position never goes past these, per axis (a confiner: the shot stops at the
  /// level's edge while the target goes on).
  glm::vec3 followMin{-std::numeric_limits<float>::infinity()};
  glm::vec3 followMax{std::numeric_limits<float>::infinity()};
  glm::vec3 lookAtOffset{0.0f}; ///< metres in world space, added to the look-at target
  float fieldOfView = 60.0f;    ///< vertical, in degrees

  /// Stands at the target's position plus followOffset; null stays on the own transform.
  void SetFollow(Transform* target);
  /// The follow target; null when none was set or its object was destroyed.
  Transform* Follow() const;
  /// Turns to face the target's position plus lookAtOffset; null keeps the own rotation.
  void SetLookAt(Transform* target);
  /// The look-at target; null when none was set or its object was destroyed.
  Transform* LookAt() const;

  /// The shake channel; camera shakes raise its AmplitudeGain.
  CameraNoise& Noise() { return _noise; }
  /// The shake channel, read-only.
  const CameraNoise& Noise() const { return _noise; }

  /// Shown by a brain, alone or as one side of a blend.
  bool IsLive() const;
  /// The pose of the last update, noise included.
  const CameraPose& State() const { return _state; }

  /// Moves the camera's own transform after its targets and computes State() (deltas in seconds);
  /// done by the brain, once per frame at most.
  // A camera that was not updated last frame snaps instead of damping, so it never drifts in
  // from where it was left long ago.
  void UpdateState(float scaledDelta, float unscaledDelta);

  /// Enabled cameras in enabling order; the last enabled wins a tie in priority.
  static const std::vector<VirtualCamera*>& Enabled();
  /// Grows with every enabling; a higher value was enabled later and wins a priority tie.
  uint64_t ActivationOrder() const { return _activationOrder; }

  /// Joins the enabled cameras as the most recently enabled.
  void OnEnable() override;
  /// Leaves the enabled cameras.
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
