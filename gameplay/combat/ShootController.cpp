#include "gameplay/combat/ShootController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "gameplay/combat/WeaponController.h"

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

void ShootController::InitializeWeapon() {
  if (!_ready || !_started || !weaponController) return;
  weaponController->Initialize({&GetTransform(), TeamData::Player, this, this, _fpsCameraTarget});
}

void ShootController::Update() {
  if (weaponController)
    weaponController->ShootEnabled =
        Engine::Input::PrimaryPointerHeld() || Engine::Input::GamepadRightTrigger() >= triggerFirePoint;
}

void ShootController::LateUpdate() {
  if (!weaponController || !_virtualCamera) return;
  if (Engine::Transform* aim = _virtualCamera->LookAt()) weaponController->GetTransform().LookAt(aim->Position());
}

void ShootController::OnDisable() {
  if (weaponController) weaponController->ShootEnabled = false;
}

} // namespace Gameplay
