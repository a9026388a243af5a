/*
 * Times the volleys and reloads of one weapon. Update runs down either a reload or, with the
 * trigger held, the wait for the next volley; Fire then launches through the projectile manager
 * and starts a reload once the magazine is spent. Events go out after the counters they concern
 * are set, so listeners read the new state.
 */
#include "gameplay/combat/WeaponController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "gameplay/combat/IUnitAttack.h"
#include "gameplay/combat/IUnitAttackSpeed.h"
#include "gameplay/combat/ProjectileManager.h"

#include <glm/geometric.hpp>
#include <stdexcept>

namespace Gameplay {

namespace {
constexpr float SameSpot = 1e-5f;
}

void WeaponController::Awake() {
  _currentBulletCount = settings.magazineSize;
  if (directions.empty())
    throw std::logic_error("Direction missing for weapon " + GetGameObject().Name() + " template");
}

void WeaponController::Initialize(const WeaponInfo& info) {
  _info = info;
  _shootTime = Interval();
}

// A multiplier of 0 gives an endless interval: the weapon never fires.
float WeaponController::Interval() const {
  // At 6 volleys per second and a multiplier of 1.5 the wait is 1 / 9, about 0.11 seconds.
  return 1.0f / (settings.fireRate * _info.UnitAttackSpeed->AttackSpeedMultiplier());
}

void WeaponController::CompleteReload() {
  _currentReloadTime = 0.0f;
  // No wait is left, so with the trigger held the next Update fires.
  _shootTime = 0.0f;
  _currentBulletCount = settings.magazineSize;
  OnReloaded.Raise();
}

void WeaponController::Update() {
  // A reload runs on with the trigger released, and Update starts no volley while it lasts.
  if (_currentReloadTime > 0.0f) {
    _currentReloadTime -= Engine::Time::DeltaTime();
    if (_currentReloadTime <= 0.0f) CompleteReload();
    return;
  }
  // Not yet bound to an owner, or the trigger released: the countdown holds where it is.
  if (!ShootEnabled || !_info.UnitAttack) return;
  _shootTime -= Engine::Time::DeltaTime();
  if (_shootTime > 0.0f) return;
  Fire();
}

void WeaponController::Fire() {
  _shootTime = Interval();
  for (Engine::Transform* muzzle : directions) {
    --_currentBulletCount;
    ProjectileInfo launch;
    launch.Template = projectile;
    launch.Origin = muzzle->Position();
    launch.Direction = DirectionOf(*muzzle);
    launch.AttackPower = _info.UnitAttack->AttackPower();
    launch.PassThroughCount = 0;
    launch.TeamData = _info.Team;
    launch.Owner = _info.Owner;
    _projectileManager->Create(launch);
  }
  OnAttack.Raise();
  // A volley uses every muzzle even when fewer bullets are left: with 30 bullets and 4 muzzles the
  // eighth volley starts at 2 and ends at -2, hence the test for zero or less.
  if (_currentBulletCount <= 0) {
    _currentReloadTime = settings.reloadTime;
    OnStartReload.Raise();
    // Nothing to wait for: a weapon with no reload time never fires from an empty magazine.
    if (_currentReloadTime <= 0.0f) CompleteReload();
  }
}

glm::vec3 WeaponController::DirectionOf(const Engine::Transform& muzzle) const {
  if (!_info.ForcedTarget) return muzzle.Forward();
  const glm::vec3 toTarget = _info.ForcedTarget->Position() - muzzle.Position();
  const float distance = glm::length(toTarget);
  // A target on the muzzle itself gives no direction, and dividing by a zero distance would yield
  // NaN.
  return distance < SameSpot ? glm::vec3(0.0f) : toTarget / distance;
}

} // namespace Gameplay
