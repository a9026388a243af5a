#include "tests/gameplay/combat/ProjectileFixture.h"
#include "tests/support/AllocationCounter.h"

namespace {

using CombatTests::ProjectileTest;
using CombatTests::TestUnit;

// A weapon emptying and reloading its magazine into a row of enemies: projectiles launch,
// hit, run out of lifetime and go back to the pool every few frames.
TEST_F(ProjectileTest, SteadyFightingFramesAllocateNothing) {
  projectile = {12.0f, 0.6f, -100.0f, 0.0f};
  weaponSettings = {16.0f, 12, 0.25f};
  Gameplay::WeaponController& weapon = Weapon(3);
  std::vector<TestUnit*> enemies;
  for (float y : {0.0f, 1.0f}) {
    TestUnit& enemy = Unit("Enemy", {4.0f, y, 0.0f}, 0.4f);
    enemy.hp = 1e9f;
    enemy.damage.reserve(10000);
    enemies.push_back(&enemy);
  }
  Frames(300);
  ASSERT_GT(enemies[0]->damage.size(), 10u);
  ASSERT_GT(weapon.CurrentBulletCount(), -3);

  const size_t hitsBefore = enemies[0]->damage.size() + enemies[1]->damage.size();
  TestSupport::AllocationCounter counter;
  Frames(300);
  EXPECT_EQ(counter.Count(), 0u);
  EXPECT_GT(enemies[0]->damage.size() + enemies[1]->damage.size(), hitsBefore + 50);
}

} // namespace
