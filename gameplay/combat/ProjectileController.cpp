#include "gameplay/combat/ProjectileController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

namespace Gameplay {

namespace {
// Below this squared length a vector counts as zero: no direction to face, no speed to fly.
constexpr float StandstillSquared = 9.9999994e-11f;

bool IsZero(const glm::vec3& v) { return glm::dot(v, v) < StandstillSquared; }
} // namespace

void ProjectileController::Awake() {
  if (trail) _defaultTrailTime = trail->time;
  // The body only shapes the collision manager's query: out of the physics world a flying
  // projectile costs no broadphase move and no trigger check each step.
  if (body) body->SetEnabled(false);
}

void ProjectileController::Initialize(const ProjectileInfo& info) {
  _attackPower = info.AttackPower;
  _velocity = info.Direction * settings.speed;
  _passThroughCount = info.PassThroughCount;
  _owner = info.Owner;
  _teamData = info.TeamData;
  if (!IsZero(info.Direction)) Face(info.Direction);
  _canAttack = true;
  if (trail) {
    trail->Clear();
    trail->time = _defaultTrailTime;
  }
  _isActive = true;
  _startTime = Engine::Time::TimeSinceStart();
}

void ProjectileController::Step(float dt) {
  if (!_isActive) return;
  if (settings.lifetime > 0.0f && Engine::Time::TimeSinceStart() - _startTime > settings.lifetime) {
    Stop();
    return;
  }
  Engine::Transform& transform = GetTransform();
  transform.Translate(_velocity * dt);
  _velocity -= _velocity * settings.velocityDamping * dt;
  // Damping only scales the velocity: the facing changes only when a step overshoots zero.
  if (IsZero(_velocity))
    Stop();
  else if (settings.velocityDamping * dt > 1.0f)
    Face(_velocity);
  if (transform.Position().y < settings.groundLevel) {
    _passThroughCount = 0;
    Stop();
    OnImpact.Raise(*this);
  }
  if (trail) trail->AddPosition(transform.Position());
}

void ProjectileController::NotifyOpponentHit(Engine::Transform&) {
  OnImpact.Raise(*this);
  if (--_passThroughCount <= 0) Stop();
}

void ProjectileController::ForceImpact() {
  Stop();
  OnImpact.Raise(*this);
}

void ProjectileController::Disable() { Stop(); }

void ProjectileController::Stop() {
  _isActive = false;
  _canAttack = false;
}

// Local +z along the direction.
void ProjectileController::Face(const glm::vec3& direction) {
  GetTransform().SetRotation(glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), glm::normalize(direction)));
}

} // namespace Gameplay
