#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Layers.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "gameplay/combat/IUnitAttack.h"
#include "gameplay/combat/IUnitAttackSpeed.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/IStatOwner.h"

#include <glm/vec3.hpp>

namespace Engine {
class Transform;
class VirtualCamera;
} // namespace Engine

namespace Gameplay {

class WeaponController;

// The camp's turret: fires its weapon as the player team while a finger is held (or a gamepad's
// right trigger is pulled past triggerFirePoint), toward the first-person aim point, with the
// camp's attack stats read at every shot. Not a colliding body.
class ShootController final : public Engine::Component,
                              public IUnitAttack,
                              public IUnitAttackSpeed,
                              public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(ShootController);

public:
  // Editor-set.
  WeaponController* weaponController = nullptr;
  // What the crosshair can rest on: shots fly at the first unit of these layers on the sight
  // line (the camp's own body aside), else where the line meets the ground, else at its end.
  Engine::LayerMask sightMask = 0;
  float sightRange = 60.0f;
  float groundHeight = 0.5f;
  float triggerFirePoint = 0.5f; // of the right trigger's travel past its dead zone

  bool CanAttack() const override { return _canAttack; }
  void SetCanAttack(bool canAttack) override { _canAttack = canAttack; }
  // The camp's attack power times its multiplier, as it stands now.
  float AttackPower() const override;
  void NotifyOpponentHit(Engine::Transform&) override {}
  Gameplay::CollisionMode CollisionMode() const override { return CollisionMode::Enter; }
  float AttackSpeedMultiplier() const override;

  void OnReady() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

private:
  // Once both started and injected.
  void InitializeWeapon();
  glm::vec3 SightPoint() const;

  Engine::VirtualCamera* _virtualCamera = nullptr;
  Engine::Transform* _fpsCameraTarget = nullptr;
  // Where the crosshair rests this frame, the weapon's target: the turret's muzzle sits apart
  // from the eye, so aiming at a point at a fixed distance would miss anything nearer or farther.
  Engine::Transform* _sightPoint = nullptr;
  Stats::IAttackSpeedMultiplierStatOwner* _attackSpeedMultiplier = nullptr;
  Stats::IAttackPowerMultiplierStatOwner* _attackPowerStatOwner = nullptr;
  Stats::IAttackPowerStatOwner* _attackPower = nullptr;
  bool _canAttack = true;
  bool _ready = false;
  bool _started = false;
};

KIV_INJECT_POINTS(ShootController, void, KIV_INJECT(_virtualCamera, InjectConstant::DefendCamera),
                  KIV_INJECT(_fpsCameraTarget, InjectConstant::FpsCameraTarget), KIV_INJECT(_attackSpeedMultiplier),
                  KIV_INJECT(_attackPowerStatOwner), KIV_INJECT(_attackPower));

} // namespace Gameplay
