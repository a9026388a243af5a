/*
 * Computes a virtual camera's pose: UpdateState moves the object's transform after the follow
 * target, turns it from that new position to the look-at target, advances the noise and stores the
 * result in _state. Noise goes only into _state, not the transform, so shake neither builds up nor
 * feeds back into the damping. OnEnable and OnDisable keep one list of enabled cameras, shared by
 * all instances.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Engine {
namespace {
std::vector<VirtualCamera*> g_enabled;
uint64_t g_activations = 0;

// Fraction of the gap to close this frame so that damping seconds close 99% of it.
float DampFactor(float damping, float dt) {
  if (damping <= 0.0f) return 1.0f;
  constexpr float NinetyNinePercent = 4.60517f; // -ln(0.01)
  // With damping 1 and dt 0.5 this is 1 - exp(-2.30) = 0.9. Two such steps leave 0.1 * 0.1 = 1% of
  // the gap, as one step of a full second does, so the speed does not depend on the frame rate.
  return 1.0f - std::exp(-NinetyNinePercent * dt / damping);
}

glm::quat LookRotation(const glm::vec3& dir) {
  const glm::vec3 forward = glm::normalize(dir);
  // Within about 2.6 degrees of vertical, y is nearly parallel to forward and gives no stable
  // right vector, so z serves as up.
  const glm::vec3 up = std::abs(forward.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  return glm::quatLookAtLH(forward, up);
}
} // namespace

void VirtualCamera::SetFollow(Transform* target) { _follow = target ? &target->GetGameObject() : nullptr; }

Transform* VirtualCamera::Follow() const { return _follow ? &_follow->GetTransform() : nullptr; }

void VirtualCamera::SetLookAt(Transform* target) { _lookAt = target ? &target->GetGameObject() : nullptr; }

Transform* VirtualCamera::LookAt() const { return _lookAt ? &_lookAt->GetTransform() : nullptr; }

bool VirtualCamera::IsLive() const { return CameraBrain::IsLiveInAnyBrain(*this); }

const std::vector<VirtualCamera*>& VirtualCamera::Enabled() { return g_enabled; }

void VirtualCamera::OnEnable() {
  _activationOrder = ++g_activations;
  g_enabled.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(g_enabled, this); }

void VirtualCamera::UpdateState(float scaledDelta, float unscaledDelta) {
  const uint64_t frame = Time::FrameCount();
  // A second call in the same frame must not advance damping and noise again.
  if (_everUpdated && _lastUpdateFrame == frame) return;
  const bool snap = !_everUpdated || _lastUpdateFrame + 1 != frame;
  _everUpdated = true;
  _lastUpdateFrame = frame;

  MoveToFollowTarget(scaledDelta, snap);
  TurnToLookAtTarget();
  _noise.Advance(scaledDelta, unscaledDelta);
  const Transform& t = GetTransform();
  _state.Rotation = t.Rotation();
  _state.Position = t.Position() + _state.Rotation * _noise.PositionOffset();
  _state.Rotation = _state.Rotation * glm::quat(glm::radians(_noise.RotationOffset()));
  _state.FieldOfView = fieldOfView;
}

void VirtualCamera::MoveToFollowTarget(float dt, bool snap) {
  const Transform* target = Follow();
  if (!target) return;
  const glm::vec3 desired = glm::clamp(target->Position() + followOffset, followMin, followMax);
  if (snap) return GetTransform().SetPosition(desired);
  glm::vec3 p = GetTransform().Position();
  for (int axis = 0; axis < 3; ++axis) p[axis] += (desired[axis] - p[axis]) * DampFactor(followDamping[axis], dt);
  GetTransform().SetPosition(p);
}

void VirtualCamera::TurnToLookAtTarget() {
  const Transform* target = LookAt();
  if (!target) return;
  const glm::vec3 dir = target->Position() + lookAtOffset - GetTransform().Position();
  // A target at the camera's own position gives no direction to normalize, so the last rotation
  // stays.
  if (glm::dot(dir, dir) > 1e-10f) GetTransform().SetRotation(LookRotation(dir));
}

} // namespace Engine
