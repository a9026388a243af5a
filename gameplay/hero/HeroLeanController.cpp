#include "gameplay/hero/HeroLeanController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "gameplay/hero/HeroViewController.h"

#include <algorithm>
#include <cmath>

namespace Gameplay {

namespace {
// Below this the stick is too close to vertical to choose a side; the last one stays.
constexpr float FacingDeadZone = 0.15f;
} // namespace

void HeroLeanController::LateUpdate() {
  if (!animator || !model) return;
  const float x = animator->GetFloat(HeroViewController::MoveX);
  const float y = animator->GetFloat(HeroViewController::MoveY);
  if (std::abs(x) > FacingDeadZone) _facing = x > 0.0f ? 1.0f : -1.0f;

  const float k = 1.0f - std::exp(-sharpness * Engine::Time::DeltaTime());
  _yaw += (-turnAngle * _facing - _yaw) * k;
  _roll += (-leanAngle * std::clamp(x, -1.0f, 1.0f) - _roll) * k;
  _pitch += (tiltAngle * std::clamp(y, -1.0f, 1.0f) * _facing - _pitch) * k;
  model->SetLocalEulerAngles({0.0f, _yaw, _roll + _pitch});
}

} // namespace Gameplay
