/*
 * Drives the turret from input to volley: a held finger or the right trigger sets the weapon's
 * ShootEnabled, and the weapon fires through the fixture's projectile manager with the camp's
 * attack power and speed. SetUp binds the stats, the aim point and the camera first, then puts the
 * turret on the weapon's own object and injects it. Simulated input stays as it is until the next
 * injected event.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "gameplay/combat/ShootController.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/CampStat.h"
#include "tests/gameplay/combat/ProjectileFixture.h"

namespace {

using namespace Gameplay::Stats;
using Gameplay::InjectConstant;

// The turret bound to the camp's stats, aiming at a point ahead while a finger is held.
class ShootControllerTest : public CombatTests::ProjectileTest {
protected:
  void SetUp() override {
    ProjectileTest::SetUp();
    Injector().Bind<IAttackPowerStatOwner>(&camp);
    Injector().Bind<IAttackPowerMultiplierStatOwner>(&camp);
    Injector().Bind<IAttackSpeedMultiplierStatOwner>(&camp);
    aim = Engine::GameObject::Create("Aim");
    aim->GetTransform().SetPosition({0, 0, 20});
    Injector().Bind(&aim->GetTransform(), InjectConstant::FpsCameraTarget);
    auto* camera = Engine::GameObject::Create("DefendCamera")->AddComponent<Engine::VirtualCamera>();
    camera->SetLookAt(&aim->GetTransform());
    Injector().Bind(camera, InjectConstant::DefendCamera);

    // Weapon() ties the weapon to the test shooter with its attack power of 2; the volleys below
    // carry the camp's numbers instead once the turret is in charge.
    weapon = &Weapon();
    turret = weapon->GetGameObject().AddComponent<Gameplay::ShootController>();
    turret->weaponController = weapon;
    Injector().Inject(turret);
    weapon->OnAttack.Subscribe([this] { ++volleys; });
  }
  void TearDown() override {
    // Input is global, and some tests end with the finger still down.
    Engine::Input::InjectPointerUp(0, {10, 10});
    ProjectileTest::TearDown();
  }

  CampStat camp;
  Engine::GameObject* aim = nullptr;
  Gameplay::WeaponController* weapon = nullptr;
  Gameplay::ShootController* turret = nullptr;
  int volleys = 0;
};

TEST_F(ShootControllerTest, FiresWhileHeldWithTheCampsStatsOfTheMoment) {
  // CampStat implements several stat owners, each with its own SetValue, so the cast picks the
  // stat being set.
  static_cast<IAttackSpeedMultiplierStatOwner&>(camp).SetValue(2.0f);
  static_cast<IAttackPowerStatOwner&>(camp).SetValue(3.0f);
  static_cast<IAttackPowerMultiplierStatOwner&>(camp).SetValue(1.5f);
  // Longer than a full 32-frame interval, yet the first volley still needs all 16 frames of
  // holding: waiting without a finger does not run the countdown down.
  Frames(40);
  EXPECT_EQ(volleys, 0);

  Engine::Input::InjectPointerDown(0, {10, 10});
  // 2 volleys a second doubled: 16 frames of holding.
  Frames(15);
  EXPECT_EQ(volleys, 0);
  Frames(1);
  ASSERT_EQ(volleys, 1);
  const Gameplay::ProjectileController& first = *projectiles->ActiveProjectiles().back();
  // Power times multiplier: 3 * 1.5 = 4.5.
  EXPECT_FLOAT_EQ(first.AttackPower(), 4.5f);
  EXPECT_EQ(first.TeamData(), Gameplay::TeamData::Player);
  EXPECT_EQ(first.Owner(), &turret->GetTransform());
  // Toward the aim point.
  EXPECT_GT(first.Velocity().z, 9.0f);

  static_cast<IAttackPowerStatOwner&>(camp).SetValue(4.0f);
  Frames(16);
  ASSERT_EQ(volleys, 2);
  // The stat is read again for this volley: 4 * 1.5 = 6.
  EXPECT_FLOAT_EQ(projectiles->ActiveProjectiles().back()->AttackPower(), 6.0f);

  Engine::Input::InjectPointerUp(0, {10, 10});
  Frames(40);
  EXPECT_EQ(volleys, 2);
}

TEST_F(ShootControllerTest, TheRightTriggerFiresOncePulledHalfway) {
  Engine::Input::InjectGamepadAxis(Engine::GamepadAxis::RightTrigger, 0.4f);
  Frames(2);
  EXPECT_FALSE(weapon->ShootEnabled);
  Engine::Input::InjectGamepadAxis(Engine::GamepadAxis::RightTrigger, 0.8f);
  Frames(40);
  EXPECT_TRUE(weapon->ShootEnabled);
  EXPECT_GT(volleys, 0);
  // Also leaves the global axis at rest for the tests that follow.
  Engine::Input::InjectGamepadAxis(Engine::GamepadAxis::RightTrigger, 0.0f);
  Frames(1);
  EXPECT_FALSE(weapon->ShootEnabled);
}

TEST_F(ShootControllerTest, TurnsTheWeaponTowardTheDefendCamerasAim) {
  Frames(1);
  // The weapon is at the origin and the aim point 20 units along z, so the expected forward is +z,
  // although the muzzle was built looking along x.
  EXPECT_NEAR(glm::length(weapon->GetTransform().Forward() - glm::vec3(0, 0, 1)), 0.0f, 1e-4f);
}

TEST_F(ShootControllerTest, DisablingTheTurretReleasesTheTrigger) {
  Engine::Input::InjectPointerDown(0, {10, 10});
  Frames(2);
  EXPECT_TRUE(weapon->ShootEnabled);
  turret->SetEnabled(false);
  // No frame runs in between: the release has to happen within SetEnabled itself, not at a later
  // update.
  EXPECT_FALSE(weapon->ShootEnabled);
}

} // namespace
