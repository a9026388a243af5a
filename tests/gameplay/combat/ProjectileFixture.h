/*
 * Shared ground for the projectile, weapon and turret tests: a live projectile manager in the
 * injector, and builders for shots and weapons. Kind registers a template, Launch sends one
 * projectile straight through the manager, and Weapon assembles a weapon whose volleys go through
 * that same manager. The projectile and weaponSettings values are copied when a clone or a weapon
 * is built, so a test changes them beforehand; the shooter is handed over by address and can
 * change at any time.
 */
#pragma once
#include "engine/core/Template.h"
#include "frame/InjectionContainer.h"
#include "gameplay/combat/IUnitAttackSpeed.h"
#include "gameplay/combat/ProjectileManager.h"
#include "gameplay/combat/WeaponController.h"
#include "tests/gameplay/combat/CombatFixture.h"

#include <string>

namespace CombatTests {

inline constexpr const char* ProjectileTemplate = "TestProjectile";
inline constexpr float ProjectileRadius = 0.1f;

// The attack and speed sources a weapon reads at each volley.
struct TestShooter final : Gameplay::IUnitAttack, Gameplay::IUnitAttackSpeed {
  float attackPower = 2.0f;
  float speedMultiplier = 1.0f;
  bool CanAttack() const override { return true; }
  void SetCanAttack(bool) override {}
  float AttackPower() const override { return attackPower; }
  void NotifyOpponentHit(Engine::Transform&) override {}
  Gameplay::CollisionMode CollisionMode() const override { return Gameplay::CollisionMode::Enter; }
  float AttackSpeedMultiplier() const override { return speedMultiplier; }
};

// A collision manager and a projectile manager bound in the injector, and a small projectile
// whose flight each test tunes through `projectile`.
class ProjectileTest : public CombatTest {
protected:
  static constexpr float FrameSeconds = 1.0f / 64.0f; // exact in binary, so intervals land on frames

  void SetUp() override {
    CombatTest::SetUp();
    Engine::Time::SetFixedDeltaTime(FrameSeconds);
    source = &Kind(ProjectileTemplate);
    Injector().Bind(manager);
    // Created inactive, so that the manager has its injection before it goes active.
    Engine::GameObject* go = Engine::GameObject::Create("ProjectileManager", nullptr, false);
    projectiles = go->AddComponent<Gameplay::ProjectileManager>();
    Injector().Inject(projectiles);
    Injector().Bind(projectiles);
    go->SetActive(true);
  }
  void TearDown() override {
    // The fixed step is global state and would otherwise carry over to the tests that run next.
    Engine::Time::SetFixedDeltaTime(0.02f);
    CombatTest::TearDown();
  }

  // A projectile kind flying as `projectile` says when it is first cloned.
  const Engine::Template& Kind(const std::string& name) {
    // The builder reads projectile when it runs, not when it is registered. A test can still
    // change the settings after SetUp, but only until the first clone of that name; different
    // settings later on need a new name.
    return Engine::Templates::Register(name, [this](Engine::GameObject& root) {
      auto* body = root.AddComponent<Engine::SphereCollider>();
      body->SetRadius(ProjectileRadius);
      body->SetIsTrigger(true);
      auto* controller = root.AddComponent<Gameplay::ProjectileController>();
      controller->settings = projectile;
      controller->body = body;
    });
  }

  static Kiv::Injection::Injector& Injector() { return Kiv::Injection::InjectionContainer::Instance().Injector(); }
  static void Frames(int n) {
    // Frame time and fixed step are equal, so n frames are n / 64 s: 32 frames make half a second.
    for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame(FrameSeconds);
  }

  Gameplay::ProjectileController& Launch(const glm::vec3& origin, const glm::vec3& direction, int passThrough = 0,
                                         const Engine::Template* kind = nullptr) {
    Gameplay::ProjectileInfo info;
    // Without a kind, the shot uses the template registered in SetUp.
    info.Template = kind ? kind : source;
    info.Origin = origin;
    info.Direction = direction;
    info.AttackPower = 1.0f;
    info.PassThroughCount = passThrough;
    info.TeamData = Gameplay::TeamData::Player;
    return projectiles->Create(info);
  }

  // A weapon at the origin with muzzles along +x, bound to the shooter.
  Gameplay::WeaponController& Weapon(int muzzles = 1) {
    // Inactive until the muzzles are in place, because a weapon that goes active without one
    // throws.
    Engine::GameObject* go = Engine::GameObject::Create("Weapon", nullptr, false);
    auto* weapon = go->AddComponent<Gameplay::WeaponController>();
    weapon->settings = weaponSettings;
    weapon->projectile = source;
    for (int i = 0; i < muzzles; ++i) {
      Engine::GameObject* muzzle = Engine::GameObject::Create("Muzzle", &go->GetTransform());
      muzzle->GetTransform().SetLocalPosition({0.0f, 0.5f * float(i), 0.0f});
      // Each muzzle looks at a point one unit along x from itself, so the shots of several muzzles
      // fly parallel.
      muzzle->GetTransform().LookAt(muzzle->GetTransform().Position() + glm::vec3(1, 0, 0));
      weapon->directions.push_back(&muzzle->GetTransform());
    }
    Injector().Inject(weapon);
    go->SetActive(true);
    // The shooter serves as both attack and speed source; the null at the end means no forced
    // target.
    weapon->Initialize({&go->GetTransform(), Gameplay::TeamData::Player, &shooter, &shooter, nullptr});
    return *weapon;
  }

  // Speed 10, no lifetime limit, ground far below the flight and no damping.
  Gameplay::ProjectileSettings projectile{10.0f, 0.0f, -100.0f, 0.0f};
  // Two volleys a second are 32 frames apart.
  Gameplay::WeaponSettings weaponSettings{2.0f, 100, 1.0f};
  TestShooter shooter;
  const Engine::Template* source = nullptr;
  Gameplay::ProjectileManager* projectiles = nullptr;
};

} // namespace CombatTests
