/*
 * Checks the weapon's firing rhythm and magazine, then the view that dresses up its volleys. The
 * first fixture counts the weapon's events and measures time in frames, where the default two
 * volleys a second come 32 frames apart. The second fixture adds a barrel and a muzzle flash to
 * the weapon and follows the flash and the barrel's tween through a volley. Weapon settings are
 * changed before Weapon() is called, since it copies them.
 */
#include "engine/anim/Tweens.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/combat/WeaponViewController.h"
#include "lib/feedback/VfxController.h"
#include "lib/feedback/VfxManager.h"
#include "tests/gameplay/combat/ProjectileFixture.h"

#include <stdexcept>

namespace {

using CombatTests::ProjectileTest;
using Gameplay::WeaponController;

class WeaponTest : public ProjectileTest {
protected:
  // Call it once per weapon; a second call would count every event twice.
  void Count(WeaponController& weapon) {
    weapon.OnAttack.Subscribe([this] { ++volleys; });
    weapon.OnStartReload.Subscribe([this] { ++reloadsStarted; });
    weapon.OnReloaded.Subscribe([this] { ++reloaded; });
  }
  // Frames until the next volley, at most limit.
  int FramesToVolley(int limit = 200) {
    const int before = volleys;
    for (int n = 1; n <= limit; ++n) {
      Frames(1);
      if (volleys != before) return n;
    }
    return -1;
  }
  int volleys = 0, reloadsStarted = 0, reloaded = 0;
};

TEST_F(WeaponTest, FireRateScalesWithTheAttackSpeedMultiplierReadAtEachVolley) {
  // 2 volleys a second: 32 frames; doubled, 16.
  shooter.speedMultiplier = 2.0f;
  WeaponController& weapon = Weapon();
  Count(weapon);
  EXPECT_EQ(FramesToVolley(), 16);
  // The interval is set as each volley fires.
  shooter.speedMultiplier = 4.0f;
  // The interval already running keeps its old length of 16 frames. The volley that ends it reads
  // the multiplier of 4, which makes the next one 32 / 4 = 8.
  EXPECT_EQ(FramesToVolley(), 16);
  EXPECT_EQ(FramesToVolley(), 8);
}

TEST_F(WeaponTest, ReleasingTheTriggerHoldsTheCountdown) {
  WeaponController& weapon = Weapon();
  Count(weapon);
  // 20 of the 32 frames pass with the trigger held, which is how a weapon from the fixture starts
  // out.
  Frames(20);
  weapon.ShootEnabled = false;
  Frames(50);
  EXPECT_EQ(volleys, 0);
  weapon.ShootEnabled = true;
  // 32 - 20 = 12: the 50 released frames neither advance the countdown nor restart it.
  EXPECT_EQ(FramesToVolley(), 12);
}

TEST_F(WeaponTest, EachVolleyFiresOneProjectileFromEveryMuzzleWithTheAttackPowerOfThatMoment) {
  WeaponController& weapon = Weapon(2);
  Count(weapon);
  // Changed after the weapon was built, so a power stored at Initialize would show up as 2.
  shooter.attackPower = 3.0f;
  ASSERT_EQ(FramesToVolley(), 32);
  const auto live = projectiles->ActiveProjectiles();
  ASSERT_EQ(live.size(), 2u);
  for (size_t i = 0; i < live.size(); ++i) {
    EXPECT_EQ(live[i]->AttackPower(), 3.0f);
    EXPECT_EQ(live[i]->TeamData(), Gameplay::TeamData::Player);
    EXPECT_EQ(live[i]->Owner(), &weapon.GetTransform());
    EXPECT_NEAR(glm::length(live[i]->Velocity() - glm::vec3(10, 0, 0)), 0.0f, 1e-4f);
  }
  // Projectiles are listed in muzzle order, and the muzzles are 0.5 apart in height.
  EXPECT_NEAR(live[1]->GetTransform().Position().y - live[0]->GetTransform().Position().y, 0.5f, 1e-5f);
}

TEST_F(WeaponTest, AnEmptyMagazineReloadsAndTheNextVolleyFiresAtOnce) {
  weaponSettings.magazineSize = 5;
  weaponSettings.reloadTime = 0.5f;
  WeaponController& weapon = Weapon(2);
  Count(weapon);
  std::vector<int> counts;
  for (int i = 0; i < 3; ++i) {
    FramesToVolley();
    counts.push_back(weapon.CurrentBulletCount());
  }
  // Two muzzles use two bullets a volley: 5, 3, 1, -1. With one bullet left the third volley still
  // fires from both muzzles, and the count dropping below zero starts the reload.
  EXPECT_EQ(counts, (std::vector<int>{3, 1, -1}));
  EXPECT_EQ(reloadsStarted, 1);
  EXPECT_FLOAT_EQ(weapon.CurrentReloadTime(), 0.5f);
  // The reload runs with the trigger released too.
  weapon.ShootEnabled = false;
  // 32 frames are the 0.5 s of the reload.
  Frames(32);
  EXPECT_EQ(reloaded, 1);
  // Refilled to the full size; the -1 is not carried over as a debt.
  EXPECT_EQ(weapon.CurrentBulletCount(), 5);
  weapon.ShootEnabled = true;
  // The volley comes in the first frame with the trigger back, not after another 32-frame
  // interval.
  EXPECT_EQ(FramesToVolley(), 1);
}

TEST_F(WeaponTest, AForcedTargetOnTheMuzzleLaunchesAStillProjectile) {
  Engine::GameObject* target = Engine::GameObject::Create("Target");
  target->GetTransform().SetPosition({0, 0, 0});
  WeaponController& weapon = Weapon();
  // Initializes the weapon a second time, now for the enemy team and with a forced target. Target
  // and muzzle are both at the origin, so the direction between them has zero length.
  weapon.Initialize({&weapon.GetTransform(), Gameplay::TeamData::Enemy, &shooter, &shooter, &target->GetTransform()});
  Count(weapon);
  ASSERT_EQ(FramesToVolley(), 32);
  ASSERT_EQ(projectiles->ActiveProjectiles().size(), 1u);
  // Exactly zero, where normalizing that direction would have given NaN. It is checked in the
  // frame of the volley, because a projectile without speed is stopped by its first step.
  EXPECT_EQ(projectiles->ActiveProjectiles()[0]->Velocity(), glm::vec3(0.0f));
  EXPECT_EQ(projectiles->ActiveProjectiles()[0]->TeamData(), Gameplay::TeamData::Enemy);
}

TEST_F(WeaponTest, AWeaponWithoutMuzzlesIsRefusedWhenCreated) {
  Engine::GameObject* go = Engine::GameObject::Create("Bare", nullptr, false);
  go->AddComponent<WeaponController>();
  try {
    // The muzzle check runs on activation, so adding the bare component to an inactive object
    // raises nothing yet.
    go->SetActive(true);
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Direction missing for weapon Bare template");
  }
}

} // namespace

namespace {

using CombatTests::ProjectileTest;

// The view of a one-muzzle weapon: a recoiling barrel and a muzzle flash.
class WeaponViewTest : public ProjectileTest {
protected:
  void SetUp() override {
    ProjectileTest::SetUp();
    Engine::Tweens::Install();
    flash = &Engine::Templates::Register("TestFlash", [](Engine::GameObject& root) {
      root.AddComponent<Kiv::VuvivOre::VfxController>();
      auto* particles = root.AddComponent<Engine::ParticleSystem>();
      particles->playOnAwake = false;
      particles->duration = 0.1f;
      particles->bursts = {{0.0f, 2}};
    });
    weapon = &Weapon();
    barrel = &Engine::GameObject::Create("Barrel", &weapon->GetTransform())->GetTransform();
    Engine::GameObject& go = weapon->GetGameObject();
    // Switched off while the view is added, so that its fields are filled in before it goes
    // active.
    go.SetActive(false);
    view = go.AddComponent<Gameplay::WeaponViewController>();
    view->weaponController = weapon;
    view->shootVfx = flash;
    view->muzzleFlashRoot = weapon->directions[0];
    view->shakeScaleTarget = barrel;
    go.SetActive(true);
  }

  const Engine::Template* flash = nullptr;
  Gameplay::WeaponController* weapon = nullptr;
  Gameplay::WeaponViewController* view = nullptr;
  Engine::Transform* barrel = nullptr;
};

TEST_F(WeaponViewTest, EachVolleyFlashesAtTheMuzzleAndPunchesTheBarrel) {
  Frames(32);
  ASSERT_EQ(projectiles->ActiveProjectiles().size(), 1u);
  EXPECT_EQ(Kiv::VuvivOre::VfxManager::Instance().ActiveCount(), 1u);
  EXPECT_TRUE(Engine::Tweens::IsTweening(barrel));
  // Far enough into the punch for the scale to have left 1.
  Frames(2);
  EXPECT_NE(barrel->LocalScale(), glm::vec3(1.0f));
  // 0.15 s later the punch is over and the barrel back to its size.
  Frames(10);
  // 0.15 s is 9.6 frames and 12 have passed since the volley. The next one is still 20 frames
  // away, so no new punch can be running.
  EXPECT_FALSE(Engine::Tweens::IsTweening(barrel));
  EXPECT_NEAR(glm::length(barrel->LocalScale() - glm::vec3(1.0f)), 0.0f, 1e-5f);
}

TEST_F(WeaponViewTest, ADestroyedViewLeavesTheWeaponFiringAndTheBarrelAtRest) {
  // Two frames past the first volley, in the middle of the punch.
  Frames(34);
  ASSERT_TRUE(Engine::Tweens::IsTweening(barrel));
  Engine::GameObject::DestroyComponent(view);
  Frames(1);
  EXPECT_FALSE(Engine::Tweens::IsTweening(barrel));
  // Cutting the punch short must not leave the barrel at an in-between scale.
  EXPECT_NEAR(glm::length(barrel->LocalScale() - glm::vec3(1.0f)), 0.0f, 1e-5f);
  Frames(32);
  // 34 + 1 + 32 = 67 frames, past the second volley at 64. The first projectile has no lifetime
  // limit and is still flying, which makes two.
  EXPECT_EQ(projectiles->ActiveProjectiles().size(), 2u);
}

} // namespace
