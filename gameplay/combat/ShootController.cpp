/*
 * Turns player input and the camera's view into a weapon's trigger and target. Update sets the
 * trigger; LateUpdate moves the sight point to where the crosshair rests and turns the weapon to
 * it, so a volley fired in an Update flies to the point the last LateUpdate left. The weapon reads
 * attack power and speed back through this object.
 */
#include "gameplay/combat/ShootController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "gameplay/combat/IUnitTeamController.h"
#include "gameplay/combat/WeaponController.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

namespace Gameplay {

float ShootController::AttackPower() const { return _attackPower->Value() * _attackPowerStatOwner->Value(); }

float ShootController::AttackSpeedMultiplier() const { return _attackSpeedMultiplier->Value(); }

void ShootController::OnReady() {
  _ready = true;
  InitializeWeapon();
}

void ShootController::Start() {
  _started = true;
  InitializeWeapon();
}

// OnReady and Start may come in either order; the later one does the work. The weapon's Initialize
// asks for AttackSpeedMultiplier at once, so the injected stats must be there first.
void ShootController::InitializeWeapon() {
  if (!_ready || !_started || !weaponController) return;
  if (!_sightPoint) _sightPoint = &Engine::GameObject::Create("Sight", &GetTransform())->GetTransform();
  weaponController->Initialize({&GetTransform(), TeamData::Player, this, this, _sightPoint});
}

glm::vec3 ShootController::SightPoint() const {
  const glm::vec3 eye = _virtualCamera->GetTransform().Position();
  const glm::vec3 toAim = _fpsCameraTarget->Position() - eye;
  const float length = glm::length(toAim);
  if (length < 1e-4f) return _fpsCameraTarget->Position();
  const glm::vec3 direction = toAim / length;
  float reach = sightRange;
  // Looking down, the sight ends at the ground: from a height of 3.5 with groundHeight 0.5 and
  // direction.y -0.5, reach is -3 / -0.5 = 6.
  if (direction.y < 0.0f) reach = std::min(reach, (groundHeight - eye.y) / direction.y);
  std::array<Engine::RaycastHit, 8> hits;
  const int count =
      Engine::Physics::RaycastAll(eye, direction, hits, reach, sightMask, Engine::Physics::Triggers::Ignore);
  // The hits need no order, since the nearest one wins. A collider with no team stops the sight as
  // an enemy does; a player unit is looked through.
  for (int i = 0; i < count; ++i) {
    const Engine::RaycastHit& hit = hits[static_cast<size_t>(i)];
    const auto* unit = hit.Collider->GetGameObject().GetComponentInParent<IUnitTeamController>();
    if (hit.Distance < reach && (!unit || unit->TeamData() != TeamData::Player)) reach = hit.Distance;
  }
  return eye + direction * std::max(reach, 0.0f);
}

void ShootController::Update() {
  if (weaponController)
    weaponController->ShootEnabled =
        Engine::Input::PrimaryPointerHeld() || Engine::Input::GamepadRightTrigger() >= triggerFirePoint;
}

void ShootController::LateUpdate() {
  if (!weaponController || !_virtualCamera) return;
  if (!_fpsCameraTarget || !_sightPoint) return;
  _sightPoint->SetPosition(SightPoint());
  weaponController->GetTransform().LookAt(_sightPoint->Position());
}

// Once disabled, Update no longer refreshes the trigger, so a held one would keep the weapon
// firing.
void ShootController::OnDisable() {
  if (weaponController) weaponController->ShootEnabled = false;
}

} // namespace Gameplay
