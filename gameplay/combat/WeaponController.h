#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "frame/InjectPoints.h"
#include "gameplay/combat/WeaponInfo.h"
#include "gameplay/combat/WeaponSettings.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {
class Template;
class Transform;
} // namespace Engine

namespace Gameplay {

class ProjectileManager;

// Fire rate, magazine, reload and volleys: while ShootEnabled, one projectile per muzzle each
// 1 / (fire rate x attack-speed multiplier) seconds, until the magazine runs dry.
class WeaponController final : public Engine::Component {
  KIV_INJECTABLE(WeaponController);

public:
  Engine::Event<> OnAttack;      // after each volley
  Engine::Event<> OnReloaded;    // when a reload completes
  Engine::Event<> OnStartReload; // when the magazine runs dry

  // Editor-set.
  WeaponSettings settings;
  std::vector<Engine::Transform*> directions; // muzzles; must not be empty
  const Engine::Template* projectile = nullptr;

  // The trigger.
  bool ShootEnabled = true;

  // Binds owner, team, the attack and speed sources and the forced target; the first volley
  // comes one full interval after the trigger is first held.
  void Initialize(const WeaponInfo& info);
  void ForceReload() { CompleteReload(); }
  void CompleteReload();

  int32_t MagazineSize() const { return settings.magazineSize; }
  float ReloadTime() const { return settings.reloadTime; }
  int32_t CurrentBulletCount() const { return _currentBulletCount; }
  // Seconds of reload left; 0 when not reloading.
  float CurrentReloadTime() const { return _currentReloadTime; }

  void Awake() override;
  void Update() override;

private:
  float Interval() const;
  void Fire();
  glm::vec3 DirectionOf(const Engine::Transform& muzzle) const;

  ProjectileManager* _projectileManager = nullptr;
  int32_t _currentBulletCount = 0;
  float _currentReloadTime = 0.0f;
  float _shootTime = 0.0f;
  WeaponInfo _info;
};

KIV_INJECT_POINTS(WeaponController, void, KIV_INJECT(_projectileManager));

} // namespace Gameplay
